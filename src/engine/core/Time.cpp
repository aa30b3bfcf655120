/*
 * Keeps one shared set of clocks that Advance moves once per call and the other functions read or,
 * for the scale, set. Real time takes the step as given, while game time takes a capped and scaled
 * one.
 */
#include "engine/core/Time.h"

#include "engine/core/Service.h"

#include <algorithm>

namespace Engine::Time {

namespace {

/// After a stall the game carries on from where it was instead of leaping ahead.
constexpr float kLongestStep = 1.0f / 3;

struct Clocks : Service<Clocks> {
    double game = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frames = 0;
};

} // namespace

double Game()
{
    return Clocks::S().game;
}
double Real()
{
    return Clocks::S().real;
}
float Delta()
{
    return Clocks::S().delta;
}
float RealDelta()
{
    return Clocks::S().realDelta;
}
float Scale()
{
    return Clocks::S().scale;
}
void SetScale(float scale)
{
    // A negative scale becomes 0, which halts game time.
    Clocks::S().scale = std::max(scale, 0.0f);
}
int64_t FrameCount()
{
    return Clocks::S().frames;
}

void Advance(float realSeconds, bool isPaused)
{
    Clocks& clocks = Clocks::S();
    clocks.realDelta = realSeconds;
    clocks.real += realSeconds;
    // The cap comes before the scale: a step of 0.5 at scale 2 gives 1/3 * 2, about 0.67.
    clocks.delta = isPaused ? 0 : std::min(realSeconds, kLongestStep) * clocks.scale;
    clocks.game += clocks.delta;
    if (!isPaused) ++clocks.frames;
}

} // namespace Engine::Time
