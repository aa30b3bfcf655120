#include "Session.h"

#include "app/Game.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "desktop/Desktop.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "play/palette/ColorList.h"
#include "play/screen/GameScreen.h"

using namespace Palwick;

namespace Bench {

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

LevelInfoPtr HeaviestPicture()
{
    return std::ranges::max(LevelManager::S().AllLevelInfos(), {},
        [](const LevelInfoPtr& picture) { return picture->configData.AllRegionCount(); });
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
    App().Tick(Time::kFrame);
    Renderer::S().DrawOffScreen();
}

} // namespace Bench
