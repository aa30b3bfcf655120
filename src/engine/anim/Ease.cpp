/*
 * Turns a share of time into an eased share and samples keyed curves with it. Most shapes are
 * written in their accelerating form, from which Out and InOut derive the others by mirroring;
 * Bounce and Elastic are written in the settling form and used directly. Curve::Evaluate blends
 * the two keys around a time by the ease of the later one.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Geometry.h"

namespace Engine {

namespace {

using Shape = float (*)(float);

constexpr float kOvershoot = 1.70158f;

float Sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Quart(float t)
{
    return Quad(Quad(t));
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

// Dips below 0 first, to about -0.1 near t = 0.42, and then climbs to 1.
float Back(float t)
{
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, each a piece of the same parabola.
float Bounce(float t)
{
    // The pieces meet at 1: for x = 2 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

float Elastic(float t)
{
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// Runs the shape backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Shape in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are returned outright because a shape may just miss them: Elastic at 1 comes to
    // about 1.0005. It also keeps the root in Circ from going negative.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return Elastic(t);
    }
    return t;
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty()) return 0;
    // The first key strictly later than the time. The key before it is therefore at or before the
    // time, so the division below cannot be by 0, and of several keys at one time the last one
    // counts.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == m_keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace Engine
