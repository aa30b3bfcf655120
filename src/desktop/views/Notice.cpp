#include "desktop/views/Notice.h"

#include "desktop/views/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Desktop {

using namespace Look;

namespace {

constexpr float kCorner = 32;
constexpr float kButtonWidth = 360;

View ChoiceButton(const NoticeChoice& choice, bool isStressed)
{
    const auto closeAndChoose = [chosen = choice.chosen](Button& button) {
        button.clicked.Add(&button, [&button, chosen] {
            button.SetInteractable(false);
            button.GetNode().Root().Destroy();
            chosen();
        });
    };
    return Box(Label(choice.caption, {.size = kButtonSize, .color = isStressed ? kWhite : kInk}).Fill({kMargin, 0}))
        .Named(choice.name)
        .Size(kButtonWidth, kTouchTarget)
        .Backed(isStressed ? kAccent : kTrack, kFullyRound)
        .With<Button>()
        .Set<Button>(closeAndChoose);
}

} // namespace

void ShowNotice(const std::string& name, const std::string& title, const std::string& words,
    const std::vector<NoticeChoice>& choices)
{
    if (const Node* shown = Scene::S().FindNode(name); shown && !shown->IsDoomed()) return;

    const auto buttons =
        Times(static_cast<int>(choices.size()), [&](int i) { return ChoiceButton(choices[i], i == 0); });
    const View card = Column(
        kMargin, Words(title, kTitleSize, kInk).Named("Title"), Words(words, kBodySize, kInk).Named("Words"), buttons);
    OpenOverlay(name, OverlayOrder::Notice,
        Shape(kNight.WithAlpha(0.62f))
            .Fill()
            .BlocksTouches()
            .Holding(card.Width(kTextWidth + 2 * kPadding).Padding(kPadding).Backed(kWhite, kCorner)));
}

} // namespace Desktop
