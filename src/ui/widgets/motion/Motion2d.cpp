/*
 * Moves the node by its two speeds at each update, with gravity pulling on the vertical one, and
 * fires `takeShotTime` at intervals while `streaking` is positive. On its way down it bounces off
 * the bottom of the screen, and it disables itself once it has left by a side or has almost
 * stopped. `Reset` enables it again. Gravity is shared by all instances.
 */
#include "ui/widgets/motion/Motion2d.h"

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Palwick {

namespace {

constexpr float kRatio = 0.01f;
constexpr float kRestingSpeed = 0.1f;

struct Physics : Service<Physics> {
    float gravity = -9.8f;
};

} // namespace

float Motion2d::Gravity()
{
    return Physics::S().gravity;
}

void Motion2d::SetGravity(float gravity)
{
    Physics::S().gravity = gravity;
}

void Motion2d::Reset()
{
    SetEnabled(true);
    m_visible = true;
    m_lastShotPos = GetNode().LocalPosition();
}

void Motion2d::TakeOneShot(Vec2 position)
{
    // Both are updated before the event, so its handlers see the new shot position and a timer at
    // zero.
    m_lastShotPos = position;
    m_streakingDelata = 0;
    takeShotTime(*this);
}

void Motion2d::OnUpdate()
{
    // The step below does not depend on the frame time, so without this the node would go on
    // moving while time stands still.
    if (Time::Scale() == 0) return;
    speedV += Gravity() * Time::Delta();
    const Vec2 position = GetNode().LocalPosition() + Vec2(speedH, speedV) * kRatio;
    if (streaking > 0) {
        m_streakingDelata += Time::Delta();
        // The timer is not cleared when `ShouldTakeShot` refuses, so it is asked again at the next
        // update.
        if (m_streakingDelata > streaking && ShouldTakeShot(position)) TakeOneShot(position);
    }
    GetNode().SetLocalPosition(position);
    if (speedV <= 0) MeetScreenEdges();
}

void Motion2d::MeetScreenEdges()
{
    const Rect bounds = GetNode().WorldRect();
    // Takes the side that leaves the screen last, so the node counts as gone only when all its
    // width is out.
    const Vec2 trailingCorner = WorldToScreen({speedH > 0 ? bounds.x : bounds.Max().x, bounds.y});
    const float screenWidth = Device::S().ScreenSize().AsVec2().x;
    if ((speedH < 0 && trailingCorner.x <= 0) || (speedH > 0 && trailingCorner.x >= screenWidth)) {
        SetEnabled(false);
        m_visible = false;
    }
    if (trailingCorner.y > 0) return;
    // A damping of 0.3 turns a speed of -10 into 7: upwards, and slower.
    speedV *= damping - 1;
    if (std::abs(speedV) < kRestingSpeed) SetEnabled(false);
}

} // namespace Palwick
