#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// Where scrolled content may rest, along one axis.
struct ScrollRange {
    float min = 0;
    float max = 0;
    float viewLength = 0;

    float Clamp(float position) const { return std::clamp(position, min, max); }
};

/// How scrolled content moves, along one axis and apart from any node: it follows a finger, glides on, springs back
/// from beyond the ends and eases after the wheel. Each step takes the present position and gives the next, so others
/// may move the content in between. Every movement ends altogether.
class ScrollMotion {
public:
    /// `now` is in seconds, and `frame` is how long the finger took.
    float Drag(float position, float distance, const ScrollRange& range, double now, float frame);
    /// The finger lifts, and the content keeps its speed.
    void Fling(double now);
    void Nudge(float position, float distance, const ScrollRange& range);
    /// A frame with no finger on it.
    float Glide(float position, const ScrollRange& range, float seconds);
    void Stop();

    float Velocity() const { return m_velocity; }

    bool isElastic = true;
    bool hasInertia = true;

private:
    struct Stroke {
        double from = 0;
        double to = 0;
        float distance = 0;
    };

    float FollowWheel(float position, const ScrollRange& range, float seconds);
    float SpringBack(float position, float end, float seconds);
    float Coast(float position, const ScrollRange& range, float seconds);

    float m_velocity = 0;
    float m_wheelDistance = 0;
    /// The finger's last few movements.
    std::vector<Stroke> m_strokes;
};

} // namespace Engine
