/*
 * Turns gestures into pointer events for `Input` and ticks the application after each, so that a
 * gesture has been handled when its function returns. The longer gestures are put together from
 * `PressAt`, `Slide` and `ReleaseAt`.
 */
#include "support/Gestures.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr int kRestingFrames = 8;

void RunFrames(int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        App().Tick(Time::kFrame);
}

} // namespace

Vec2 ScreenPositionOf(AnyNode node)
{
    // A node that has just been changed may still have its old rectangle.
    ResolveLayout(*node);
    return WorldToScreen(node->WorldRect().Center());
}

void Tap(AnyNode node)
{
    TapAt(ScreenPositionOf(node));
}

void TapAt(Vec2 position)
{
    PressAt(position);
    ReleaseAt(position);
}

void PressAt(Vec2 position, int pointer)
{
    Input::S().PressPointer(pointer, position);
    RunFrames();
}

void ReleaseAt(Vec2 position, int pointer)
{
    Input::S().ReleasePointer(pointer, position);
    RunFrames();
}

void Slide(Vec2 from, Vec2 to, float seconds, int pointer)
{
    // At least one step, so that even a slide of no duration arrives. Four steps go to 0.25, 0.5,
    // 0.75 and 1 of the way, the last exactly on `to`.
    const int steps = std::max(static_cast<int>(std::lround(seconds / Time::kFrame)), 1);
    for (int step = 1; step <= steps; ++step) {
        Input::S().MovePointer(pointer, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
}

void Drag(Vec2 from, Vec2 to, float seconds)
{
    PressAt(from);
    Slide(from, to, seconds);
    // The pointer stays down without moving in these frames; `Flick` differs only in leaving them
    // out.
    RunFrames(kRestingFrames);
    ReleaseAt(to);
}

void Flick(Vec2 from, Vec2 to, float seconds)
{
    PressAt(from);
    Slide(from, to, seconds);
    ReleaseAt(to);
}

void TurnWheel(Vec2 position, float notches)
{
    Input::S().TurnWheel(position, notches);
    RunFrames();
}

void PressBack()
{
    Input::S().PressBack();
    RunFrames();
}

} // namespace Testing
