/*
 * Gathers the node's graphics once, waits out `startDelay`, then moves one shared alpha between
 * the two opacities on each update. When no swings are left and `fading` is off, it either leaves
 * the alpha where it stopped or, with `restore`, keeps writing back the one read at the start.
 * Graphics added after creation are not picked up.
 */
#include "ui/widgets/effects/FadeAction.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void FadeAction::SetFadeSpeed()
{
    m_fadeSpeed = SpeedFor(maxOpacity - minOpacity, fadeTime);
}

void FadeAction::OnCreate()
{
    const Node& node = GetNode();
    for (Text* text : fadeChild ? node.FindAllInTree<Text>() : node.FindAll<Text>())
        m_graphics.emplace_back(text);
    for (Image* image : fadeChild ? node.FindAllInTree<Image>() : node.FindAll<Image>())
        m_graphics.emplace_back(image);
}

void FadeAction::OnStart()
{
    SetFadeSpeed();
    m_oldAlpha = CurrentAlpha();
    StartRoutine(WaitToStart());
}

void FadeAction::OnUpdate()
{
    if (!m_isStart) return;
    // The alpha is read back from the first live graphic and written to all of them, so graphics
    // that began with different alphas become equal at the first step.
    if (fading || HasTimesLeft(times))
        SetAlpha(Swing(CurrentAlpha(), m_fadeSpeed, times, minOpacity, maxOpacity, Time::Delta()));
    else if (restore)
        SetAlpha(m_oldAlpha);
}

Routine FadeAction::WaitToStart()
{
    co_await Seconds(startDelay);
    m_isStart = true;
}

float FadeAction::CurrentAlpha() const
{
    for (const Ref<Graphic>& graphic : m_graphics)
        if (graphic) return graphic->Alpha();
    return 1;
}

void FadeAction::SetAlpha(float alpha)
{
    for (const Ref<Graphic>& graphic : m_graphics)
        if (graphic) graphic->SetAlpha(alpha);
}

} // namespace Palwick
