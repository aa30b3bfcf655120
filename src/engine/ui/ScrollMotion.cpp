#include "engine/ui/ScrollMotion.h"

#include <cmath>

namespace Engine {

namespace {

// Lengths are in canvas units, and rates are per second.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 16;
/// How much of a pull beyond an end shows at first.
constexpr float kGive = 0.55f;

constexpr float kSlowestFling = 80;
constexpr float kFastestFling = 7000;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.3f;
/// Nearer to an end than this is rounding, not a pull.
constexpr float kRounding = 0.01f;

/// A fling has the speed of the finger's last moments, unless the finger paused before it lifted.
constexpr double kSpeedWindow = 0.07;
constexpr double kPause = 0.06;

/// The further the pull, the less of it shows, and never the whole view.
float Stretched(float pull, float viewLength)
{
    return pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

float Unstretched(float shown, float viewLength)
{
    return shown * viewLength / (kGive * std::max(viewLength - std::abs(shown), 1.0f));
}

} // namespace

float ScrollMotion::Drag(float position, float distance, const ScrollRange& range, double now, float frame)
{
    std::erase_if(m_strokes, [now](const Stroke& stroke) { return stroke.to < now - kSpeedWindow; });
    m_strokes.push_back({now - frame, now, distance});
    float travelled = 0;
    for (const Stroke& stroke : m_strokes)
        travelled += stroke.distance;
    const auto seconds = static_cast<float>(now - m_strokes.front().from);
    m_velocity = seconds > 0 ? std::clamp(travelled / seconds, -kFastestFling, kFastestFling) : 0;

    if (!isElastic || range.viewLength <= 0) return range.Clamp(position + distance);
    const float inside = range.Clamp(position);
    const float pulled = inside + Unstretched(position - inside, range.viewLength) + distance;
    return range.Clamp(pulled) + Stretched(pulled - range.Clamp(pulled), range.viewLength);
}

void ScrollMotion::Fling(double now)
{
    const bool hasPaused = m_strokes.empty() || now - m_strokes.back().to > kPause;
    if (!hasInertia || hasPaused || std::abs(m_velocity) < kSlowestFling) m_velocity = 0;
    m_strokes.clear();
}

void ScrollMotion::Nudge(float position, float distance, const ScrollRange& range)
{
    m_velocity = 0;
    if (distance * m_wheelDistance < 0) m_wheelDistance = 0;
    m_wheelDistance = range.Clamp(position + m_wheelDistance + distance) - position;
}

float ScrollMotion::Glide(float position, const ScrollRange& range, float seconds)
{
    if (m_wheelDistance != 0) return FollowWheel(position, range, seconds);
    const float inside = range.Clamp(position);
    if (std::abs(position - inside) <= kRounding) return Coast(position, range, seconds);
    if (isElastic) return SpringBack(position, inside, seconds);
    m_velocity = 0;
    return inside;
}

void ScrollMotion::Stop()
{
    m_velocity = 0;
    m_wheelDistance = 0;
    m_strokes.clear();
}

float ScrollMotion::FollowWheel(float position, const ScrollRange& range, float seconds)
{
    const float goal = range.Clamp(position + m_wheelDistance);
    m_wheelDistance = (goal - position) * std::exp(-kWheelRate * seconds);
    if (std::abs(m_wheelDistance) < kRestingDistance) m_wheelDistance = 0;
    return goal - m_wheelDistance;
}

float ScrollMotion::SpringBack(float position, float end, float seconds)
{
    // A critically damped spring, solved exactly, so that it feels the same at any frame rate.
    const float offset = position - end;
    const float drift = (m_velocity + kSpringRate * offset) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    const float next = (offset + drift) * decay;
    m_velocity = (m_velocity - kSpringRate * drift) * decay;
    if (std::abs(next) > kRestingDistance || std::abs(m_velocity) > kRestingSpeed) return end + next;
    m_velocity = 0;
    return end;
}

float ScrollMotion::Coast(float position, const ScrollRange& range, float seconds)
{
    if (m_velocity == 0) return position;
    const float decay = std::exp(-kFriction * seconds);
    const float next = position + m_velocity * (1 - decay) / kFriction;
    m_velocity *= decay;
    const bool hitsEnd = !isElastic && next != range.Clamp(next);
    if (hitsEnd || std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
    return hitsEnd ? range.Clamp(next) : next;
}

} // namespace Engine
