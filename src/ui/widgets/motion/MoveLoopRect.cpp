/*
 * Swings a node about the anchored position that it had on start.
 */
#include "ui/widgets/motion/MoveLoopRect.h"

#include "engine/core/Time.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void MoveLoopRect::OnStart()
{
    if (!rectTrans) rectTrans = GetNode();
    m_oriPos = rectTrans->AnchoredPosition();
}

void MoveLoopRect::OnUpdate()
{
    if (!rectTrans) return;
    const Vec2 position = rectTrans->AnchoredPosition();
    // Rebound may flip the velocity, so it runs before the step below: with a start of 100 and an
    // offset of 20, 123 becomes 120.
    const Vec2 inside(Rebound(position.x, velocityX, m_oriPos.x - offsetX, m_oriPos.x + offsetX),
        Rebound(position.y, velocityY, m_oriPos.y - offsetY, m_oriPos.y + offsetY));
    rectTrans->SetAnchoredPosition(inside + Vec2(velocityX, velocityY) * Time::Delta());
}

} // namespace Palwick
