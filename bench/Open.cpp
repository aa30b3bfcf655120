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

constexpr int kOpenings = 10;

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

void Opening(benchmark::State& state)
{
    GameSession session;
    const LevelInfoPtr picture = HeaviestPicture();
    // The first opening fills the cache.
    session.driver.Run("open " + picture->UniqueName());
    Renderer::S().DrawOffScreen();
    for ([[maybe_unused]] const auto iteration : state) {
        Leave(session.driver);
        state.SetIterationTime(SecondsFor([&] { OpenAtOnce(picture); }));
    }
}

void Decoding(benchmark::State& state)
{
    const GameSession session;
    const LevelInfoPtr picture = HeaviestPicture();
    const LevelResData& names = picture->configData;
    Renderer::S().DrawOffScreen();
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<Bundle> bundle = OpenBundleOf(*picture);
        benchmark::DoNotOptimize(bundle->Load<TextAsset>(names.AssetBytesName()));
        TextureStorage::Of(*bundle->Load<Texture>(names.AssetLineName()));
        TextureStorage::Of(*bundle->Load<Texture>(names.AssetOrgName()));
        FinishDrawing();
    }
}

BENCHMARK(Opening)->Name("Open/Picture")->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(Decoding)->Name("Open/Decode")->UseRealTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Bench
