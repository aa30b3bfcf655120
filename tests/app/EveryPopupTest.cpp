#include "app/tables/Popups.h"
#include "drive/GameCommands.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"

using namespace Palwick;

namespace {

std::vector<int> RegisteredNumbers()
{
    std::vector<int> numbers;
    for (const UIManager::PopupInfo& popup : AllPopups())
        numbers.push_back(static_cast<int>(popup.enumName));
    return numbers;
}

class EveryPopupTest : public Testing::GameTest, public testing::WithParamInterface<int> {};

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

INSTANTIATE_TEST_SUITE_P(, EveryPopupTest, testing::ValuesIn(RegisteredNumbers()), testing::PrintToStringParamName());

} // namespace
