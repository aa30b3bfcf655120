/*
 * Implements the short cuts of the colouring tests, which work on the picture that is open in the
 * running game. Most drive the game by a script; NumberOf reads the picture's data and its saved
 * regions to find a place to tap.
 */
#include "support/ColouringTest.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelFileData.h"
#include "drive/GameCommands.h"
#include "play/picture/PictureArea.h"
#include "play/screen/GameScreen.h"

#include <filesystem>

namespace Testing {

using namespace Palwick;

LevelInfo& ColouringTest::PictureNamed(const std::string& name)
{
    for (const LevelInfoPtr& picture : LevelManager::S().AllLevelInfos())
        if (picture->UniqueName() == name) return *picture;
    Drive::Fail("there is no picture " + name);
}

GameScreen& ColouringTest::TheScreen()
{
    return *Scene::S().FindComponent<GameScreen>();
}

Vec2 ColouringTest::NumberOf(int colorIndex)
{
    LevelInfo& picture = *GameManager::S().ActiveLevelInfo();
    for (const Region& region : picture.FileData()->regions) {
        if (region.colorIndex == colorIndex && !picture.SaveData().coloredRegions.Contains(region.id))
            return TheScreen().GetPictureArea().NumberScreenPosition(region);
    }
    Drive::Fail("that colour is finished");
}

void ColouringTest::FinishPicture()
{
    Play("paint all \n until ButtonSkipToResult \n wait 0.2 \n tap ButtonSkipToResult \n wait 1.2");
}

void ColouringTest::ContinueHome()
{
    Play("tap LevelCompleteUIB/ButtonContinue\nwait 4");
    // These screens do not follow every picture, so each is tapped only when it shows.
    if (Sees("LevelUpPopup")) Play("tap LevelUpPopup/ButtonDone\nwait 0.5");
    if (Sees("RewardScreen")) Play("tap RewardScreen/ButtonDone");
    Drive::WaitForHome(Driver());
}

void ColouringTest::KillAndRestart()
{
    const std::string remains = m_options.dataFolder + "-killed";
    // Copied before Quit, so whatever the quit still writes stays out of the next run.
    std::filesystem::copy(m_options.dataFolder, remains, std::filesystem::copy_options::recursive);
    Quit();
    m_options.dataFolder = remains;
    Launch();
}

} // namespace Testing
