/*
 * Lays out the buttons under a finished picture and switches, pops or fades them on request.
 * Clicks go straight to the actions handed over at construction, so no decision is taken here.
 * Reset brings the bar back to a blank, opaque state, from which the Show methods reveal what is
 * wanted; FadeOut takes the whole group away again. The video bar is only placed and hidden here,
 * and whoever films drives it through VideoProgress().
 */
#include "rewards/complete/ResultBar.h"

#include "framework/util/Utils.h"
#include "rewards/complete/VideoProgressBar.h"
#include "ui/animation/UIAnimation.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr Vec2 kSlotSize{136, 132};
constexpr float kContinueWidth = 440;
// A margin plus half a slot, 132 / 2 = 66, downwards: the offset is for the middle of the row, not
// its top edge.
constexpr float kActionsY = -Space::Large - kSlotSize.y / 2;
constexpr float kContinueY = 116;

constexpr float kPopTime = 0.5f;
constexpr float kPopInterval = 0.2f;

/// Keeps its room in the row while its buttons come and go.
template <class... Buttons>
View Slot(const Buttons&... buttons)
{
    return Box(buttons...).Size(kSlotSize.x, kSlotSize.y);
}

} // namespace

View ResultBar::Layout()
{
    // Built even where recording is not supported, so that m_buttonSaveVideo is bound for
    // ShowBottom and ShowExportButtons. Hiding the slot around it keeps the button out of sight
    // there, even when they activate it.
    const View videoSlot = Slot(ActionButton("videocam", Term("SaveVideo"))
                                    .As("ButtonSaveVideo", m_buttonSaveVideo)
                                    .OnClick(m_actions.saveVideo));
    // clang-format off
    return Box(
        Row(Space::Tight,
            Slot(
                ActionButton("replay", Term("Replay")).As("ButtonReplay", m_buttonReplay).OnClick(m_actions.replay),
                ActionButton("skip_next", Term("Skip")).As("ButtonSkip", m_buttonSkip).OnClick(m_actions.skip)),
            Slot(ActionButton("image", Term("SavePhoto")).As("ButtonSavePhoto", m_buttonSavePhoto)
                .OnClick(m_actions.savePhoto)),
            Utils::IsVideoRecordingSupported() ? videoSlot : videoSlot.Hidden(),
            Slot(ActionButton("share", Term("Share")).As("ButtonShare", m_buttonShare).OnClick(m_actions.share)))
        .At(Anchor::Top, {0, kActionsY}),
        Make<VideoProgressBar>().Bind(m_saveVideoBar).At(Anchor::Top, {kSlotSize.x / 2, kActionsY + Space::Large}),
        PrimaryButton(Term("Continue")).As("ButtonContinue", m_buttonContinue).OnClick(m_actions.proceed)
            .Width(kContinueWidth).At(Anchor::Bottom, {0, kContinueY}))
    .Alpha();
    // clang-format on
}

void ResultBar::Reset()
{
    // Animations are stopped first, as a fade still running from FadeOut would go on lowering the
    // alpha that the next line restores.
    UIAnimation::DestroyAllAnimations(*this);
    GetNode().Get<Group>().SetShown(true);
    ShowReplayButton(ReplayButton::None);
    ShowExportButtons(false);
    m_buttonContinue->SetActive(false);
    m_saveVideoBar->SetActive(false);
}

void ResultBar::ShowBottom()
{
    ShowReplayButton(ReplayButton::Replay);
    float delay = 0;
    // Each button starts 0.2 s after the one before, at 0, 0.2, 0.4 and 0.6 s. A pop lasts 0.5 s,
    // so neighbours overlap and the last is done at 1.1 s.
    for (const Ref<Node>& button : {m_buttonSavePhoto, m_buttonSaveVideo, m_buttonShare, m_buttonContinue}) {
        PopIn(button, kPopTime, delay);
        delay += kPopInterval;
    }
}

void ResultBar::ShowOnlyContinue()
{
    PopIn(m_buttonContinue, kPopTime);
}

void ResultBar::ShowReplayButton(ReplayButton button)
{
    // At most one of the two is active, as they lie in the same slot; None switches both off.
    m_buttonReplay->SetActive(button == ReplayButton::Replay);
    m_buttonSkip->SetActive(button == ReplayButton::Skip);
}

void ResultBar::ShowExportButtons(bool isShown)
{
    for (const Ref<Node>& button : {m_buttonSavePhoto, m_buttonSaveVideo, m_buttonShare})
        button->SetActive(isShown);
}

void ResultBar::FadeOut(float seconds, Action finished)
{
    auto& group = GetNode().Get<Group>();
    // Touches are cut off at once and not at the end of the fade, so a button that is still
    // visible can't be pressed on its way out.
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    UIAnimation::Alpha(group, 0, seconds).With(UIAnimation::Style::EaseIn).Then(std::move(finished)).Play();
}

} // namespace Palwick
