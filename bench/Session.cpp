/*
 * Gives the benchmarks a running application and the helpers they share. An EmptySession makes the
 * application alone; a GameSession then installs the desktop plugin, boots the game and drives it
 * to the library. The searches for the heaviest picture parse level files through OpenBundleOf,
 * and they need a session, because the content folder and the catalogue come from the running
 * application.
 */
#include "Session.h"

#include "app/Game.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelFileParser.h"
#include "content/level/LevelInfo.h"
#include "desktop/Desktop.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureLook.h"
#include "play/screen/GameScreen.h"

using namespace Palwick;

namespace Bench {

// The folder is declared before the application, so it exists when its path is used here and is
// removed only after the application is gone. The fixed seed keeps runs comparable.
EmptySession::EmptySession()
    : m_application({.dataFolder = m_folder / "data",
          .contentFolder = Testing::FullContentFolder(),
          .size = kScreenSize,
          .seed = 1,
          .isSimulated = true})
{}

GameSession::GameSession()
{
    Desktop::Install({.touchesDesktop = false});
    BootGame();
    driver.Run("home");
}

std::unique_ptr<Bundle> OpenBundleOf(const LevelInfo& picture)
{
    const char* folder = picture.IsShipped() ? "/shipped/" : "/mirror/coloring/PellamorBundle/AssetBundles/Android/";
    const std::string path = App().Options().contentFolder + folder + picture.configData.AssetGameBundleName();
    std::unique_ptr<Bundle> bundle = Bundle::Open(path);
    if (!bundle) Drive::Fail("there is no bundle at " + path);
    return bundle;
}

namespace {

int HeaviestOf(const std::function<bool(const LevelInfo&)>& isCandidate)
{
    // Three corners make a triangle, so regions with 6 and 9 corners count as 5 triangles.
    const auto triangleCount = [](const LevelInfoPtr& picture) {
        const std::unique_ptr<Bundle> bundle = OpenBundleOf(*picture);
        const LevelFileData file =
            ParseLevelFileContents(bundle->Load<TextAsset>(picture->configData.AssetBytesName())->Bytes());
        size_t corners = 0;
        for (const Region& region : file.regions)
            corners += region.triangles.size();
        return corners / 3;
    };
    // Pairs compare by triangle count and then by id, so of {900, 12} and {900, 31} the second
    // wins. Without a candidate the id stays 0.
    std::pair<size_t, int> heaviest;
    for (const LevelInfoPtr& picture : LevelManager::S().AllLevelInfos()) {
        if (isCandidate(*picture)) heaviest = std::max(heaviest, {triangleCount(picture), picture->ConfigId()});
    }
    return heaviest.second;
}

} // namespace

LevelInfoPtr HeaviestPicture()
{
    // Reading the whole library takes seconds, so it is done once.
    static const int id = HeaviestOf([](const LevelInfo&) { return true; });
    return LevelManager::S().GetLevelInfoByConfigID(id);
}

LevelInfoPtr HeaviestSeeThroughPicture()
{
    // Kept apart from the id in HeaviestPicture. Both statics hold a bare id and look the picture
    // up at each call, so no picture is held from one session to the next.
    static const int id = HeaviestOf(PictureLook::IsSeeThrough);
    return LevelManager::S().GetLevelInfoByConfigID(id);
}

GameScreen& TheGameScreen()
{
    return *Ref<GameScreen>(Scene::S().FindComponent<GameScreen>());
}

void SelectColor(Drive::Driver& driver, int colorIndex)
{
    ColorList& palette = TheGameScreen().GetColorList();
    palette.SelectColorByRegion(colorIndex);
    driver.WaitUntil([&] { return palette.SelectedColorIndex() == colorIndex; }, "the colour");
}

void RunFrame()
{
    // The step is fixed, so the game advances equally per frame however long a frame really takes.
    App().Tick(Time::kFrame);
    Renderer::S().DrawOffScreen();
}

} // namespace Bench
