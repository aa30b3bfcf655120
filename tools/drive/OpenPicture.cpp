/*
 * Opens a picture by its unique name and returns once it can be coloured, or once its details show
 * if it is completed. The game is called as if the picture's cell had been tapped, then the driver
 * runs frames until the screen has settled.
 */
#include "drive/OpenPicture.h"

#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "drive/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/TouchArea.h"
#include "play/controller/GameManager.h"
#include "play/picture/PictureArea.h"
#include "ui/popups/UIManager.h"

#include <fmt/format.h>

using namespace Palwick;

namespace Drive {

namespace {

LevelInfoPtr FindPicture(const std::string& uniqueName)
{
    const LevelManager& catalogue = LevelManager::S();
    // The general list is searched before the challenges, and the first match wins.
    for (const auto* list : {&catalogue.AllLevelInfos(), &catalogue.AllChallengeLevelInfos()}) {
        for (const LevelInfoPtr& picture : *list)
            if (picture->UniqueName() == uniqueName) return picture;
    }
    return nullptr;
}

bool IsPopupShown(eUIPopupClassName number)
{
    const Ref<Popup> popup = UIManager::S().GetPopup(number);
    return popup && popup->GetState() == Popup::State::Shown;
}

bool CanBeColored()
{
    // Throws without a colouring screen, which ends a wait at once.
    const PictureArea& area = ThePictureArea();
    const Node& picture = area.GetPictureContainerData();
    // An alpha below 1 means that the picture is still partly transparent.
    if (GameManager::S().IsLevelLoading() || !picture.IsActiveInTree() || AlphaInTree(picture) < 1) return false;
    if (UIManager::S().GetPopup(eUIPopupClassName::LevelResDownload)) return false;
    // The touch has to land on the picture area itself, so anything lying over that point delays
    // the answer.
    return HitTest(WorldToScreen(picture.WorldPosition())) == &area.GetNode();
}

} // namespace

void OpenPicture(Driver& driver, const std::string& uniqueName)
{
    const LevelInfoPtr picture = FindPicture(uniqueName);
    if (!picture) Fail(fmt::format("there is no picture \"{}\"", uniqueName));

    // As a tap on its cell does.
    ResMgr::S().UnloadAllUnCachedIconRes();
    GameManager::S().isEnterLevelPlayUnlockVideo = false;
    GameManager::S().LevelSelected(picture, false);
    if (!picture->configData.IsChallengeLevel()) CardPickVersionBManager::S().UserEnterLevel(picture);
    // A completed picture leads to its details, so waiting for CanBeColored would not fit.
    if (picture->completed)
        return driver.WaitUntil([] { return IsPopupShown(eUIPopupClassName::SelectLevel); }, "the picture's details");

    // Part of the wait, so that a failed download is reported at once and not when patience runs
    // out.
    const auto hasFailed = [] { return IsPopupShown(eUIPopupClassName::LevelDownloadRetry); };
    driver.WaitUntil([&] { return CanBeColored() || hasFailed(); }, uniqueName);
    if (hasFailed()) Fail(fmt::format("\"{}\" could not be downloaded", uniqueName));
}

PictureArea& ThePictureArea()
{
    // Looked up afresh on each call, so no reference outlives a closed screen here.
    auto* area = Scene::S().FindComponent<PictureArea>();
    if (!area) Fail("there is no colouring screen");
    return *area;
}

} // namespace Drive
