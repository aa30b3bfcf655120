/*
 * Drifts a node along its own rotated axes, turning each velocity round at its bound, until the
 * timer runs out and the start position returns.
 */
#include "ui/widgets/motion/MoveLoop.h"

#include "engine/core/Time.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void MoveLoop::OnStart()
{
    m_oriPos = GetNode().LocalPosition();
    if (const Node* parent = GetNode().Parent()) {
        velocityX *= parent->Scale().x;
        velocityY *= parent->Scale().y;
    }
}

void MoveLoop::OnUpdate()
{
    Node& node = GetNode();
    // From here on every frame sets the start position again, since the component stays.
    if (timer <= 0) return node.SetLocalPosition(*m_oriPos);
    timer -= Time::Delta();

    const Vec2 position = node.LocalPosition();
    const Vec2 inside(Rebound(position.x, velocityX, minX, maxX), Rebound(position.y, velocityY, minY, maxY));
    const Vec2 right(std::cos(Radians(node.Rotation())), std::sin(Radians(node.Rotation())));
    node.SetLocalPosition(inside + (right * velocityX + Vec2(-right.y, right.x) * velocityY) * Time::Delta());
}

void MoveLoop::OnDestroy()
{
    // Empty if the node goes before OnStart has recorded a position.
    if (m_oriPos) GetNode().SetLocalPosition(*m_oriPos);
}

} // namespace Palwick
