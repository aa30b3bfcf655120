/*
 * Shows the progress towards the next star box, using a helper that the home screen's shortcut
 * shares. OK closes the popup and asks by event for a picture to play, while the close button only
 * closes it.
 */
#include "rewards/starbox/StarBoxDisplayPopup.h"

#include "framework/events/EventSystem.h"
#include "player/state/StarBoxes.h"
#include "rewards/starbox/BonusChestBehaviour.h"
#include "ui/kit/Kit.h"

namespace Palwick {

void ShowStarProgress(Slider& slider, Text& text)
{
    const int stars = StarBoxes::starNewCount.Get();
    const int need = StarBoxes::GetStarBoxOpenStar();
    // The casts keep the fraction: 2 of 3 stars give about 0.67. With 4 of 3 the bar stops at 1,
    // while the text still reads "4/3".
    slider.SetValue(Clamp01(static_cast<float>(stars) / static_cast<float>(need)));
    text.SetText(fmt::format("{}/{}", stars, need));
}

View StarBoxDisplayPopup::Layout()
{
    // clang-format off
    return Dialog(Term("StarBoxTitle"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Large,
            Prize(BonusChestBehaviour::Closed(IconSize::Hero)),
            Row(Space::Medium,
                Motif("star"),
                ProgressBar(BarFill(Colors::Gold)).Bind(m_slider).Grow(),
                Heading("").As("TextStars", m_text)),
            Body(Term("StarBoxWords")),
            PrimaryButton(Term("OK")).Named("ButtonOk").OnClick(this, &StarBoxDisplayPopup::OnClickOk)));
    // clang-format on
}

void StarBoxDisplayPopup::OnShowing(const Args&)
{
    ShowStarProgress(*m_slider, *m_text);
}

void StarBoxDisplayPopup::OnClickOk()
{
    // A tap after the popup has closed must not send the event again.
    if (!IsOpen()) return;
    Close(false);
    EventSystem::S().Send(eGameMessage::PlayUnrewardLibraryLevel);
}

} // namespace Palwick
