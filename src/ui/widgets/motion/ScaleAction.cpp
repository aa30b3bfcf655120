/*
 * Swings a scale between its starting value and a target, and uses up one of the times at each
 * end.
 */
#include "ui/widgets/motion/ScaleAction.h"

#include "engine/core/Time.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void ScaleAction::SetScaleInfo(float newTime, float newScale, int newTimes, bool restores, bool scalesX, bool scalesY)
{
    scaleTime = newTime;
    scaleTo = newScale;
    times = newTimes;
    restore = restores;
    isScaleX = scalesX;
    isScaleY = scalesY;
    // CurrentScale reads isScaleX, so the flags must be set first.
    m_initScale = CurrentScale();
    // Signed: from 1 to 1.5 in one second is 0.5, and Swing negates it at each end.
    m_scaleSpeed = SpeedFor(scaleTo - m_initScale, scaleTime);
}

void ScaleAction::OnUpdate()
{
    Node& node = GetNode();
    if (HasTimesLeft(times)) {
        // The target may be the smaller of the two.
        const auto [low, high] = std::minmax(m_initScale, scaleTo);
        const float scale = Swing(CurrentScale(), m_scaleSpeed, times, low, high, Time::Delta());
        node.SetScale({isScaleX ? scale : node.Scale().x, isScaleY ? scale : node.Scale().y});
    } else if (restore && !Approximately(CurrentScale(), m_initScale)) {
        node.SetScale(m_initScale);
    }
}

} // namespace Palwick
