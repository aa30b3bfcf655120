/*
 * Fades a line of text in, holds it for a second and fades it out, as one sequence that Clear can
 * cut short.
 */
#include "play/tools/FadingTip.h"

#include "engine/anim/Tweens.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kStayTime = 1;

} // namespace

View FadingTip::Layout()
{
    return ToastPill(Body(m_text).Named("Text")).Alpha(0).Bind(m_group);
}

void FadingTip::Show()
{
    Clear();
    Sequence(*this)
        .Append(Tweens::Fade(*m_group, 1, kFadeTime))
        .Wait(kStayTime)
        .Append(Tweens::Fade(*m_group, 0, kFadeTime));
}

void FadingTip::Clear()
{
    // Without this, a running sequence would go on changing the alpha set below.
    Tweens::Kill(*this);
    m_group->SetAlpha(0);
}

} // namespace Palwick
