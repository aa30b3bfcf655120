// What it costs to open the heaviest picture, against the part of that which cannot be avoided.

#include "Session.h"
#include "content/level/LevelInfo.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Submit.h"
#include "engine/render/gl/TextureStorage.h"
#include "play/controller/GameManager.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenManager.h"

#include <benchmark/benchmark.h>

#include <thread>

using namespace Palwick;

namespace Bench {

namespace {

constexpr int kOpenings = 20;

/// Frames follow each other at once, and the screen comes up without its fade, so that only work is timed.
void OpenAtOnce(const LevelInfoPtr& picture)
{
    constexpr std::chrono::microseconds kPause{250};
    GameManager::S().StartLevel(picture);
    while (GameManager::S().IsLevelLoading()) {
        std::this_thread::sleep_for(kPause);
        App().Tick(std::chrono::duration<float>(kPause).count());
    }
    if (!picture->FileData()) Drive::Fail("the picture did not load");
    ScreenManager::S().GetScreenById(ScreenManager::kGameScreenId)->SetVisibility(true);
    Renderer::S().DrawOffScreen();
}

void Leave(Drive::Driver& driver)
{
    driver.Wait(3);
    GameManager::S().BackToMainScreen(false);
    driver.Run("home");
}

void Decode(const LevelInfo& picture, Bundle& bundle)
{
    const LevelResData& names = picture.configData;
    benchmark::DoNotOptimize(bundle.Load<TextAsset>(names.AssetBytesName()));
    TextureStorage::Of(*bundle.Load<Texture>(names.AssetLineName()));
    TextureStorage::Of(*bundle.Load<Texture>(names.AssetOrgName()));
    FinishDrawing();
}

/// Every round starts in the library, just after a visit to the picture. Fresh pages of memory can cost as much as the
/// decoding does, so the two benchmarks compare only when both find the allocator in the same state.
void TimeRounds(benchmark::State& state, double (*round)(const LevelInfoPtr&))
{
    GameSession session;
    const LevelInfoPtr picture = HeaviestPicture();
    // The first opening fills the cache.
    session.driver.Run("open " + picture->UniqueName());
    Renderer::S().DrawOffScreen();
    for ([[maybe_unused]] const auto iteration : state) {
        Leave(session.driver);
        state.SetIterationTime(round(picture));
    }
}

void Opening(benchmark::State& state)
{
    TimeRounds(state, [](const LevelInfoPtr& picture) { return SecondsFor([&] { OpenAtOnce(picture); }); });
}

void Decoding(benchmark::State& state)
{
    TimeRounds(state, [](const LevelInfoPtr& picture) {
        std::unique_ptr<Bundle> bundle;
        const double seconds = SecondsFor([&] {
            bundle = OpenBundleOf(*picture);
            Decode(*picture, *bundle);
        });
        bundle.reset();
        OpenAtOnce(picture);
        return seconds;
    });
}

BENCHMARK(Opening)->Name("Open/Picture")->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(Decoding)->Name("Open/Decode")->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Bench
