// What a frame costs while a picture, bare or filled, is pinched and while the library scrolls, against the least that
// any frame costs.

#include "Session.h"
#include "content/level/LevelInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "play/picture/PictureArea.h"
#include "play/screen/GameScreen.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace Palwick;

namespace Bench {

namespace {

constexpr Vec2 kMiddle = kScreenSize.AsVec2() / 2;
constexpr int kFramesPerSwing = 120;

/// From 0 to 1 and back, over and over.
float Swing(int frame)
{
    return (1 - std::cos(2 * kPi * static_cast<float>(frame) / kFramesPerSwing)) / 2;
}

/// `move` places the fingers for each frame. A first swing, which is not timed, brings in whatever they uncover.
void TimeFrames(benchmark::State& state, Drive::Driver& driver, const std::function<void(float swing)>& move)
{
    int frame = 0;
    for (; frame < kFramesPerSwing; ++frame) {
        move(Swing(frame));
        RunFrame();
        driver.Tick();
    }
    for ([[maybe_unused]] const auto iteration : state) {
        move(Swing(frame++));
        RunFrame();
    }
}

void Floor(benchmark::State& state)
{
    const EmptySession session;
    Texture texture{Bitmap(kScreenSize)};
    Make<Canvas>().Holding(Picture(texture).Fill()).BuildRoot();
    RunFrame();
    for ([[maybe_unused]] const auto iteration : state)
        RunFrame();
}

/// With `filled`, all but a few regions, so that most of the picture shows its art up close.
void Pinch(benchmark::State& state, LevelInfoPtr (*choose)(), bool isFilled)
{
    constexpr Vec2 kClosed{60, 0};
    constexpr Vec2 kSpread{200, 0};
    constexpr int kLeftOver = 5;
    GameSession session;
    const LevelInfoPtr picture = choose();
    session.driver.Run("open " + picture->UniqueName());
    if (isFilled) session.driver.Run(fmt::format("paint {}", picture->FileData()->regions.size() - kLeftOver));
    SelectColor(session.driver, 0);

    Input::S().PressPointer(0, kMiddle - kClosed);
    Input::S().PressPointer(1, kMiddle + kClosed);
    const PictureArea& area = TheGameScreen().GetPictureArea();
    float closest = 0;
    TimeFrames(state, session.driver, [&](float swing) {
        Input::S().MovePointer(0, kMiddle - kClosed - kSpread * swing);
        Input::S().MovePointer(1, kMiddle + kClosed + kSpread * swing);
        closest = std::max(closest, area.GetZoomScale());
    });
    state.counters["zoom"] = closest;
}

void Pinching(benchmark::State& state)
{
    Pinch(state, HeaviestPicture, false);
}

/// A drawing's strokes beside the lines are looked past only in filled regions that show the art.
void PinchingFilled(benchmark::State& state)
{
    Pinch(state, HeaviestSeeThroughPicture, true);
}

void Scrolling(benchmark::State& state)
{
    constexpr Vec2 kLow{kMiddle.x, 250};
    constexpr Vec2 kTravel{0, 1000};
    GameSession session;
    Input::S().PressPointer(0, kLow);
    TimeFrames(state, session.driver, [&](float swing) { Input::S().MovePointer(0, kLow + kTravel * swing); });
}

void InWholeSwings(benchmark::internal::Benchmark* frames)
{
    frames->UseRealTime()->Iterations(2 * kFramesPerSwing)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Floor)->Name("Frame/Floor")->Apply(InWholeSwings);
BENCHMARK(Pinching)->Name("Frame/Picture")->Apply(InWholeSwings);
BENCHMARK(PinchingFilled)->Name("Frame/FilledPicture")->Apply(InWholeSwings);
BENCHMARK(Scrolling)->Name("Frame/Library")->Apply(InWholeSwings);

} // namespace

} // namespace Bench
