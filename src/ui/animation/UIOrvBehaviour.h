#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The base of pop-ups, screens and some widgets: a view of its own, a group to fade it by, and three ways of calling
/// for attention. Starting one of those again replaces the one that is running.
class UIOrvBehaviour : public Widget {
public:
    Node& RectT() const { return GetNode(); }
    /// The node's group, added on first use.
    Group& CG() const;

    /// `amount` swings of `force` to either side of `origX`, each lasting `duration`.
    void Shake(float origX, int amount, float force, float duration);
    void ShakeLeft(float origX, float duration, float force);
    void ShakeRight(float origX, float duration, float force);
    /// Swells to `force` times its scale and back, `amount` times.
    void Pulse(Vec2 origScale, int amount, float force, float duration);
    /// Rocks `force` degrees to either side, `amount` times.
    void Twist(int amount, float force, float duration);

    /// Nothing happens for one that is not running.
    static void StopRoutine(RoutineHandle& routine) { routine.Stop(); }

private:
    Routine ShakeSteps(float origX, int amount, float force, float duration);
    Routine PulseSteps(Vec2 origScale, int amount, float force, float duration);
    Routine TwistSteps(int amount, float force, float duration);
    void ScaleTo(Vec2 scale, float duration);
    void Replace(RoutineHandle& running, Routine next);

    RoutineHandle m_shakeRoutine;
    RoutineHandle m_pulseRoutine;
    RoutineHandle m_twistRoutine;
};

} // namespace Palwick
