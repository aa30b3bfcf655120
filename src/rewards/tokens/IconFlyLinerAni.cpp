/*
 * Moves an icon through the world, or swells and shrinks it, a little in each update. SetCoinsFly
 * starts a flight and a timer ends it, while the pulse starts once outside code has set bScale and
 * scaleState. Both share m_progress, and while a flight is on the pulse does not advance.
 */
#include "rewards/tokens/IconFlyLinerAni.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Palwick {

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kStartScale = 0.6f;
constexpr float kLargestScale = 1.5f;
constexpr float kSmallestScale = 0.5f;

} // namespace

void IconFlyLinerAni::SetCoinsFly(Vec2 startPos, Vec2 endPos)
{
    m_start = startPos;
    m_end = endPos;
    m_isFlying = true;
    // OnUpdate never compares m_progress with 1, so this timer is what ends the flight.
    Tweens::Delay(*this, kFlightTime, [this] { StopFly(); });
}

void IconFlyLinerAni::StopFly()
{
    m_isFlying = false;
    doDistroy();
}

void IconFlyLinerAni::doDistroy()
{
    GetNode().Destroy();
}

void IconFlyLinerAni::AlphaChage(float alpha)
{
    GetNode().Get<Image>().SetAlpha(alpha);
}

void IconFlyLinerAni::OnStart()
{
    GetNode().SetScale(kStartScale);
}

void IconFlyLinerAni::OnUpdate()
{
    // A frame of 0.02 s gives 0.02 / 0.5 = 0.04 of a flight.
    const float step = Time::Delta() / kFlightTime;
    if (m_isFlying) {
        m_progress += step;
        GetNode().SetWorldPosition(m_start + (m_end - m_start) * m_progress);
    } else if (bScale) {
        Pulse(step);
    }
}

// The growing m_progress is itself added to the scale, so the change speeds up: steps of 0.04 take
// a scale of 1 to 1.02, 1.06 and 1.12.
void IconFlyLinerAni::Pulse(float step)
{
    const auto enter = [&](ScaleState state) {
        scaleState = state;
        m_progress = step;
    };
    m_progress += step;
    if (scaleState == ScaleState::Growing) {
        m_scale = std::min(m_scale + m_progress / 2, kLargestScale);
        // Exact comparison works because std::min returns the limit itself once it is reached.
        if (m_scale == kLargestScale) enter(ScaleState::Holding);
    } else if (scaleState == ScaleState::Holding) {
        if (m_progress > 1) enter(ScaleState::Shrinking);
    } else if (scaleState == ScaleState::Shrinking) {
        m_scale = std::max(m_scale - m_progress, kSmallestScale);
        if (m_scale == kSmallestScale) {
            enter(ScaleState::Idle);
            bScale = false;
            doDistroy();
        }
    }
    GetNode().SetScale(m_scale);
}

} // namespace Palwick
