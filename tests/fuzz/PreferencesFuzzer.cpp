// Whatever the preferences hold, the player's state loads, lives through a change of day and is stored again.

#include "content/feed/CardPickVersionBManager.h"
#include "desktop/Desktop.h"
#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/LogStream.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "framework/config/RynGameConfig.h"
#include "player/DataManager.h"
#include "player/experiments/ABTestManager.h"
#include "support/Folders.h"

#include <fstream>

using namespace Palwick;

namespace {

void Live()
{
    Desktop::Install({.touchesDesktop = false});
    Scene::S().AddRoot("Global").Add<RynGameConfig>();
    DataManager& data = DataManager::S();
    data.ReadConfigAssets();
    ABTestManager::AssignABTestVersion();
    data.InitData();
    CardPickVersionBManager::S().Init();
    data.RefreshData();
    data.AddCurrency(ConstData::eCurrencyId::Coin, 5, false);
    data.GetChallengeNewHasRedPoint();

    // The clock jumps from 11 March to 1 April, so the day and the month both change under a
    // running game. The pause, the return and the tick then let it react to the new date.
    Calendar::S().Set({{2026, 4, 1}, 12});
    App().SetPaused(true);
    App().SetPaused(false);
    App().Tick(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Testing::TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // application is built on the folder.
    std::ofstream(folder / "preferences.json") << std::string_view(reinterpret_cast<const char*>(data), size);

    // Declared before the application, so it is destroyed after it and outlives the subscription.
    const Object listener;
    const Application application(
        {.dataFolder = folder.Path(), .contentFolder = Testing::TestContentFolder(), .seed = 1, .isSimulated = true});
    Calendar::S().Set({{2026, 3, 11}, 12});
    LogStream::S().SetEchoLevel(LogKind::Exception);
    // An exception that is only logged would go unnoticed by the fuzzer, so it is turned into a
    // crash. This must be in place before `Live`.
    LogStream::S().written.Add(&listener, [](const LogEntry& entry) {
        if (entry.kind == LogKind::Exception) std::abort();
    });
    Live();
    return 0;
}
