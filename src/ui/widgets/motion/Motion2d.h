#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Throws its node: it falls, bounces on the bottom of the screen, and stops when it leaves by a side or comes to rest.
class Motion2d : public Component {
public:
    /// Shared by everything that is thrown in this run.
    static float Gravity();
    static void SetGravity(float gravity);

    /// Makes it fly again.
    void Reset();
    /// False once it has left by a side.
    bool Visible() const { return m_visible; }

    /// A shot is a mark for a trail.
    void TakeOneShot(Vec2 position);
    static bool ShouldTakeShot(Vec2 /*position*/) { return true; }
    Vec2 LastShotPos() const { return m_lastShotPos; }

    /// Hundredths of a unit a frame.
    float speedH = 0;
    float speedV = 0;
    /// The share of its speed that a bounce takes.
    float damping = 0.3f;
    /// Seconds between shots; 0 for none.
    float streaking = 0;
    Event<Motion2d&> takeShotTime;

private:
    void OnStart() override { m_lastShotPos = GetNode().LocalPosition(); }
    void OnUpdate() override;
    void MeetScreenEdges();

    float m_streakingDelata = 0;
    Vec2 m_lastShotPos;
    bool m_visible = true;
};

} // namespace Palwick
