/*
 * Shows a short message by fading a group in, waiting in a routine and fading it out. Show
 * restarts both the fade and the wait, so only the latest message's timer counts.
 */
#include "ui/kit/Toast.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Group.h"
#include "ui/kit/Labels.h"

namespace Palwick {

namespace {

constexpr float kFadeTime = 0.35f;
constexpr float kStayTime = 2;

} // namespace

View ToastPill(const View& words)
{
    return Row(0, words.Tint(Colors::Card))
        .Padding({Space::Huge, Space::Medium})
        .MaxWidth(kDialogWidth)
        .Backed(Colors::Ink.WithAlpha(0.92f), Corner::Dialog);
}

View Toast::Layout()
{
    return ToastPill(Body("").As("Text", m_label)).Alpha(0).Bind(m_group);
}

void Toast::Show(std::string text)
{
    // On a hidden view nothing would take it away, and it would greet the next opening.
    if (!IsRunning()) return;
    m_label->SetText(std::move(text));
    // A fade-out under way would pull against the new fade-in, which goes on from the present
    // alpha.
    Tweens::Kill(*m_group);
    Tweens::Fade(*m_group, 1, kFadeTime);
    // Drops the earlier message's wait, which would otherwise cut this one short. The 2 seconds
    // include the fade-in of 0.35.
    StopRoutines();
    StartRoutine(HideLater());
}

void Toast::Hide()
{
    Tweens::Kill(*m_group);
    Tweens::Fade(*m_group, 0, kFadeTime);
}

void Toast::OnDisable()
{
    Tweens::Kill(*m_group);
    m_group->SetAlpha(0);
}

Routine Toast::HideLater()
{
    co_await Seconds(kStayTime);
    Hide();
}

} // namespace Palwick
