/*
 * Shows a card of choices in an overlay and runs the action of the one taken. Button clicks and
 * the back key both end in Choose, which destroys the notice before it runs the action. The root's
 * name identifies a notice, and its doomed state tells one that is closing from one that is still
 * up.
 */
#include "desktop/views/Notice.h"

#include "desktop/views/Overlay.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Desktop {

using namespace Look;

namespace {

constexpr float kCorner = 32;
constexpr float kButtonWidth = 360;

void Choose(Node& notice, const Action& chosen)
{
    // A destroyed notice can still be reached for a while, so a second click or a back press may
    // arrive after the first choice. This check lets one action through.
    if (notice.IsDoomed()) return;
    notice.Destroy();
    chosen();
}

View ChoiceButton(const NoticeChoice& choice, bool isStressed)
{
    const auto closeAndChoose = [chosen = choice.chosen](Button& button) {
        button.clicked.Add(&button, [&button, chosen] { Choose(button.GetNode().Root(), chosen); });
    };
    return Box(Label(choice.caption, {.size = kButtonSize, .color = isStressed ? kWhite : kInk}).Fill({kMargin, 0}))
        .Named(choice.name)
        .Size(kButtonWidth, kTouchTarget)
        .Backed(isStressed ? kAccent : kTrack, kFullyRound)
        .With<Button>()
        .Set<Button>(closeAndChoose);
}

} // namespace

// Needs at least one choice, because the last one is read for the back key.
void ShowNotice(const std::string& name, const std::string& title, const std::string& words,
    const std::vector<NoticeChoice>& choices)
{
    // A doomed notice does not count, so the action of a choice can show another notice under the
    // same name.
    if (const Node* shown = Scene::S().FindNode(name); shown && !shown->IsDoomed()) return;

    const auto buttons =
        Times(static_cast<int>(choices.size()), [&](int i) { return ChoiceButton(choices[i], i == 0); });
    const View card = Column(
        kMargin, Words(title, kTitleSize, kInk).Named("Title"), Words(words, kBodySize, kInk).Named("Words"), buttons);
    Node& notice = OpenOverlay(name, OverlayOrder::Notice,
        Shape(kNight.WithAlpha(0.62f))
            .Fill()
            .BlocksTouches()
            .Holding(card.Width(kTextWidth + 2 * kPadding).Padding(kPadding).Backed(kWhite, kCorner)));

    // After the input is handed out and before any update, so that the game below never hears of the key.
    App().polling.Add(&notice, [&notice, &input = Input::S(), last = choices.back().chosen] {
        if (input.TakeBackPress()) Choose(notice, last);
    });
}

} // namespace Desktop
