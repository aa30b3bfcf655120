#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Moves its node to a local position at an even pace, and then removes itself.
class Move2d : public Component {
public:
    Move2d(Vec2 to, float duration) : m_to(to), m_duration(duration) {}

    /// Arrives now.
    void Stop();

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 m_to;
    float m_duration;
    Vec2 m_units;
    float m_delta = 0;
    bool m_stopped = false;
};

} // namespace Palwick
