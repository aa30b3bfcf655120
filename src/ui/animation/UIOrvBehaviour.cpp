/*
 * Moves its node to catch the eye, by routines that play a UIAnimation and wait out its duration
 * before the next step. Shake, pulse and twist each have a handle and drive different properties,
 * so they can overlap, while a second start of the same kind takes over through Replace.
 */
#include "ui/animation/UIOrvBehaviour.h"

#include "engine/ui/Group.h"
#include "ui/animation/UIAnimation.h"

namespace Palwick {

Group& UIOrvBehaviour::CG() const
{
    return GetNode().GetOrAdd<Group>();
}

void UIOrvBehaviour::Shake(float origX, int amount, float force, float duration)
{
    Replace(m_shakeRoutine, ShakeSteps(origX, amount, force, duration));
}

// With origX 100 and force 20, left goes to 80 and right to 120.
void UIOrvBehaviour::ShakeLeft(float origX, float duration, float force)
{
    ShakeRight(origX, duration, -force);
}

void UIOrvBehaviour::ShakeRight(float origX, float duration, float force)
{
    UIAnimation::PositionX(*this, origX + force, duration).Play();
}

void UIOrvBehaviour::Pulse(Vec2 origScale, int amount, float force, float duration)
{
    Replace(m_pulseRoutine, PulseSteps(origScale, amount, force, duration));
}

void UIOrvBehaviour::Twist(int amount, float force, float duration)
{
    Replace(m_twistRoutine, TwistSteps(amount, force, duration));
}

// Even swings go left. Three swings around 100 with force 20 visit 80, 120 and 80, and the last
// move returns to 100, so the whole takes four durations.
Routine UIOrvBehaviour::ShakeSteps(float origX, int amount, float force, float duration)
{
    for (int swing = 0; swing < amount; ++swing) {
        swing % 2 == 0 ? ShakeLeft(origX, duration, force) : ShakeRight(origX, duration, force);
        co_await Seconds(duration);
    }
    UIAnimation::PositionX(*this, origX, duration).Play();
}

Routine UIOrvBehaviour::PulseSteps(Vec2 origScale, int amount, float force, float duration)
{
    // A beat is one swell and one return, so `amount` beats take `amount` times `duration` and end
    // at origScale.
    const float half = duration / 2;
    for (int beat = 0; beat < amount; ++beat) {
        ScaleTo(origScale * force, half);
        co_await Seconds(half);
        ScaleTo(origScale, half);
        co_await Seconds(half);
    }
}

// With force 10 and amount 2 the angle runs 0, -10, 10, -10, 0: one turn out, two swings and one
// turn back.
Routine UIOrvBehaviour::TwistSteps(int amount, float force, float duration)
{
    float angle = -force;
    UIAnimation::RotationZ(*this, 0, angle, duration).Play();
    co_await Seconds(duration);
    for (int swing = 0; swing < amount; ++swing) {
        UIAnimation::RotationZ(*this, angle, -angle, duration).Play();
        angle = -angle;
        co_await Seconds(duration);
    }
    UIAnimation::RotationZ(*this, amount > 0 ? angle : force, 0, duration).Play();
}

void UIOrvBehaviour::ScaleTo(Vec2 scale, float duration)
{
    UIAnimation::ScaleX(*this, scale.x, duration).Play();
    UIAnimation::ScaleY(*this, scale.y, duration).Play();
}

// Stopping a routine does not bring the node back to rest, which is why callers pass the resting
// position or scale rather than have it read from a node in mid-movement.
void UIOrvBehaviour::Replace(RoutineHandle& running, Routine next)
{
    StopRoutine(running);
    running = StartRoutine(std::move(next));
}

} // namespace Palwick
