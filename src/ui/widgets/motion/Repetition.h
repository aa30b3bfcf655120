#pragma once

#include "engine/anim/Tween.h"
#include "framework/Prelude.h"

namespace Palwick {

// What the repeating behaviours share. Their `times` is `kForever`, or how many repetitions are left.

constexpr bool HasTimesLeft(int times)
{
    return times == kForever || times > 0;
}

constexpr void CountDown(int& times)
{
    if (times > 0) --times;
}

/// The speed that covers a distance in that time; a time of 0 means within any frame.
constexpr float SpeedFor(float distance, float seconds)
{
    return distance / std::max(seconds, 1e-6f);
}

/// One step of a value that swings between two bounds. On reaching either it turns round, and that counts as a time.
constexpr float Swing(float value, float& speed, int& times, float low, float high, float seconds)
{
    const float next = std::max(low, std::min(value + speed * seconds, high));
    if (seconds > 0 && (next == low || next == high)) {
        speed = -speed;
        CountDown(times);
    }
    return next;
}

/// A coordinate that has reached either bound is put on it, and turns round.
constexpr float Rebound(float value, float& velocity, float low, float high)
{
    if (velocity == 0 || (value > low && value < high)) return value;
    velocity = -velocity;
    return value >= high ? high : low;
}

} // namespace Palwick
