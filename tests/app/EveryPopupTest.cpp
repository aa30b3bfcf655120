#include "app/tables/Popups.h"
#include "drive/GameCommands.h"
#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stacking.h"
#include "engine/ui/TouchArea.h"
#include "support/GameTest.h"
#include "ui/kit/Theme.h"

using namespace Palwick;

namespace {

std::vector<int> RegisteredNumbers()
{
    std::vector<int> numbers;
    for (const UIManager::PopupInfo& popup : AllPopups())
        numbers.push_back(static_cast<int>(popup.enumName));
    return numbers;
}

class EveryPopupTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    void ExpectEveryControlFingerWide();
};

/// A screen wider than the reference, where some dialogs are drawn smaller still.
class EveryPopupOnAWideScreenTest : public EveryPopupTest {
public:
    EveryPopupOnAWideScreenTest() { m_options.size = {768, 1024}; }
};

TEST_P(EveryPopupTest, OpensDrawsAndClosesLeavingNothingBehind)
{
    const auto number = static_cast<eUIPopupClassName>(GetParam());
    Play("home");
    UIManager& ui = UIManager::S();
    // The home screen's own two bars are open already.
    ui.ClosePopup(number, true);
    Play("wait 1");
    const std::vector<Ref<Popup>> stack = ui.ActivePopups();
    const Bitmap without = Renderer::S().Screenshot();

    Drive::OpenPopup(Driver(), GetParam());
    Play("wait 0.2");
    // The library has a bar of its own, and the top bar keeps out of its way.
    EXPECT_EQ(Renderer::S().Screenshot().pixels == without.pixels, number == eUIPopupClassName::TopBar);

    ui.ClosePopup(number, true);
    Play("wait 5");
    EXPECT_FALSE(ui.GetPopup(number));
    EXPECT_EQ(ui.ActivePopups(), stack);
    EXPECT_FALSE(ui.IsInputBlocked());
}

void EveryPopupTest::ExpectEveryControlFingerWide()
{
    Play("home");
    const auto number = static_cast<eUIPopupClassName>(GetParam());
    // The home screen's own two bars are open already.
    if (!UIManager::S().GetPopup(number)) Drive::OpenPopup(Driver(), GetParam());
    Play("wait 1");
    const auto popup = UIManager::S().GetPopup(number);
    ASSERT_TRUE(popup);
    // Some stay busy with their entrance for longer, or open another in front of them.
    const bool isInFront = !UIManager::S().IsInputBlocked() && UIManager::S().ActivePopups().back() == popup;
    const Vec2 window = App().Options().size.AsVec2();
    const float pixelsPerUnit = std::min(window.x / kReferenceSize.x, window.y / kReferenceSize.y);
    for (const Placement& placement : StackScreen(App().Options().size)) {
        const TouchArea* area = placement.node->Find<TouchArea>();
        if (!area || !area->IsEnabled() || !placement.blocksTouches || !placement.node->IsInside(popup->GetNode()))
            continue;
        const Rect reach = placement.toPixels.Bounds(placement.node->LocalRect().Grown(area->margin));
        // An empty node catches nothing, and a list's rows may run out of its view.
        if (reach.IsEmpty() || reach.Intersection(placement.clip) != reach) continue;
        SCOPED_TRACE(Drive::NamedPath(*placement.node));
        EXPECT_GE(reach.width / pixelsPerUnit, kTouchSize - 0.5f);
        EXPECT_GE(reach.height / pixelsPerUnit, kTouchSize - 0.5f);
        // A scrim or a blocker is no control.
        if (!isInFront || (reach.width >= window.x && reach.height >= window.y)) continue;
        // Nothing in front takes the edges of its reach.
        const Vec2 middle = reach.Center();
        for (const Vec2 edge : {Vec2{reach.x + 1, middle.y}, Vec2{reach.x + reach.width - 1, middle.y},
                 Vec2{middle.x, reach.y + 1}, Vec2{middle.x, reach.y + reach.height - 1}}) {
            const Node* hit = HitTest(edge);
            EXPECT_TRUE(hit && (hit == placement.node || hit->IsInside(*placement.node)))
                << "at " << edge.x << ", " << edge.y << " lies " << (hit ? Drive::NamedPath(*hit) : "nothing");
        }
    }
}

TEST_P(EveryPopupTest, EveryControlIsAFingerWideEachWay)
{
    ExpectEveryControlFingerWide();
}

TEST_P(EveryPopupOnAWideScreenTest, EveryControlIsAFingerWideEachWay)
{
    ExpectEveryControlFingerWide();
}

INSTANTIATE_TEST_SUITE_P(, EveryPopupTest, testing::ValuesIn(RegisteredNumbers()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(
    , EveryPopupOnAWideScreenTest, testing::ValuesIn(RegisteredNumbers()), testing::PrintToStringParamName());

} // namespace
