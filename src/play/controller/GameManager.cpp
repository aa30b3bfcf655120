/*
 * Takes a picture from the player's choice of it, through loading and colouring, to its completion
 * and the way back to the main screen. `StartLevel` makes the picture active and asks for its
 * file, and `OnLevelLoadFinish` settles the saved record against that file. The lookups and fills
 * then work on `m_activeLevelInfo` and need its file data, for which `LoadedPicture` is the common
 * gate. Fills go into the picture's own save record, which is also handed to the held progress,
 * and the completing paths end in `SetLevelCompletedData`. Leaving the game screen cancels a load
 * that is still running and lets go of the picture.
 */
#include "play/controller/GameManager.h"

#include "content/level/LevelInfo.h"
#include "content/loading/LevelResDownloadState.h"
#include "content/loading/LoadManager.h"
#include "engine/anim/Tweens.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "play/controller/Completion.h"
#include "play/controller/RegionLookup.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/analytics/StatisticsManager.h"
#include "ui/home/MainScreen.h"
#include "ui/popups/StorageFullNotice.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

/// The catalogue's count of a picture's regions may come from an older drawing than its file, so a saved record learns
/// which of its ids the picture lacks only from the file.
void DropRegionsThatItLacks(LevelInfo& picture)
{
    const LevelFileData* file = picture.FileData().get();
    ColoredRegions& colored = picture.SaveData().coloredRegions;
    // Ids count from 0, so a file with 120 regions keeps 119 and drops 120. Without a file nothing
    // counts as lacking, and the record stays as it is.
    const auto isLacking = [&](int id) { return file && id >= static_cast<int>(file->regions.size()); };
    if (std::ranges::none_of(colored.InOrder(), isLacking)) return;
    // The ids are copied out before `Clear` empties the record, then added again in their old
    // order.
    std::vector<int> kept = colored.InOrder();
    std::erase_if(kept, isLacking);
    colored.Clear();
    for (const int id : kept)
        colored.Add(id);
}

/// Long enough for the download pop-up to cover the change of screens.
constexpr float kShowGameDelay = 0.5f;
constexpr float kRetryDelay = 1;

// With `hasCategory` false the category of an earlier entrance is wiped; otherwise the one that is
// already set stays.
void NoteEntrance(std::string type, bool hasCategory)
{
    Player& player = DataManager::S().GetPlayer();
    player.level_entrance_type = std::move(type);
    if (!hasCategory) player.level_entrance_category.clear();
}

// The date of the last win is dropped only when a main screen exists and shows another tab than
// the challenge one. Without a main screen it stays.
void NoteChallengeDate(const LevelInfo& picture)
{
    DataManager& data = DataManager::S();
    const MainScreen* home = MainScreen::Current();
    if (home && home->GetCurrentSubScreenName() != kChallengeTabId) data.lastWinChallengeDate.clear();
    if (picture.configData.IsChallengeLevel()) data.SaveLevelChallengeDate(picture.ConfigId());
}

// The image lives only as long as this call: it is passed on by reference and freed on return.
void Share(std::unique_ptr<Texture> image)
{
    ShareManager::S().ShareToOther(*image);
}

// The pointers lead into `file.regions`, so the list is good only while that vector lives
// unchanged. The sort is stable, so regions of one colour keep the file's order: colours 2, 0, 2,
// -1 at places 0 to 3 come out as places 3, 1, 0, 2.
RegionList SortedByColor(const LevelFileData& file)
{
    RegionList regions;
    for (const Region& region : file.regions)
        regions.push_back(&region);
    std::ranges::stable_sort(regions, {}, [](const Region* region) { return region->colorIndex; });
    return regions;
}

} // namespace

GameManager::GameManager(ProgressRecords::Keying keying) : m_playedLevels(keying) {}

void GameManager::OnCreate()
{
    SaveableManager::OnCreate();
    InitSave();
    ScreenManager::S().onSwitchingScreens.Add(this, &GameManager::OnSwitchingScreens);
}

void GameManager::LevelSelected(LevelInfoPtr levelInfo, bool isMyWorkSubScreen)
{
    if (!levelInfo) return;
    // Remembered even if the details are then cancelled; `BackToMainScreen` reads it to choose a
    // tab.
    m_isFromMyWorkSubScreen = isMyWorkSubScreen;
    if (!levelInfo->completed && !isMyWorkSubScreen) {
        const bool isChallenge = levelInfo->configData.IsChallengeLevel();
        NoteEntrance(isChallenge ? "challenge" : "library", !isChallenge);
        return StartLevel(std::move(levelInfo));
    }

    // The lambda holds its own `levelInfo`, so the picture outlives this call while the pop-up is
    // open.
    const auto onClosed = [this, levelInfo](bool cancelled, const Args& outData) {
        if (!cancelled) OnDetailsClosed(levelInfo, outData.GetOr<std::string>(0));
    };
    UIManager::S().ShowPopup(eUIPopupClassName::SelectLevel, {levelInfo, isMyWorkSubScreen}, {this, onClosed});
}

// "restart" passes the first two tests: the progress is wiped, then the picture starts empty.
// "delete" only wipes, "continue" only starts, and "share" touches no progress.
void GameManager::OnDetailsClosed(const LevelInfoPtr& levelInfo, const std::string& action)
{
    if (action == "restart" || action == "delete") DeleteLevelSaveData(levelInfo, true);
    if (action == "restart" || action == "continue") {
        NoteEntrance("mywork", false);
        StartLevel(levelInfo);
    }
    if (action == "share") ScreenshotManager::S().GetShareableTexture(levelInfo, Share);
}

void GameManager::StartLevel(LevelInfoPtr levelInfo)
{
    Player::LevelBegin(levelInfo);
    // Must come before `m_activeLevelInfo` is replaced, because the cancelling goes by the name of
    // the picture that is still loading.
    CancelPendingLoad();
    NoteChallengeDate(*levelInfo);
    m_activeLevelInfo = levelInfo;

    EventSystem& events = EventSystem::S();
    m_loadId = LoadManager::S().LoadLevel(levelInfo, {this, &GameManager::OnLevelLoadFinish});
    // An id of 0 is taken to mean that there is no load to wait for. The finish handler is then
    // called by hand with success, so both branches pass through the same steps.
    if (m_loadId != 0) {
        m_isLevelLoading = true;
        events.Send(eGameMessage::LevelLoadingEvent);
    } else {
        if (DataManager::totalWinCount.Get() != 0) {
            events.Send(eGameMessage::LevelDownloadingEvent, {LevelResDownloadState::Start});
            events.Send(eGameMessage::LevelDownloadingEvent, {LevelResDownloadState::FakeLoad});
        }
        OnLevelLoadFinish(levelInfo, true);
    }

    if (UIManager::S().GetPopup(eUIPopupClassName::LevelResDownload))
        Tweens::Delay(*this, kShowGameDelay, [this] { ShowGame(); });
    else
        ShowGame();
}

void GameManager::OnLevelLoadFinish(LevelInfoPtr levelInfo, bool success)
{
    m_isLevelLoading = false;
    // Comes before the event and the count, so that listeners see the trimmed record. With 10
    // saved ids of which the file lacks 2, the count below starts at 8, and
    // `IsLoadLevelHasProcess` does not take the dropped ones for new progress.
    if (success) DropRegionsThatItLacks(*levelInfo);
    EventSystem::S().Send(eGameMessage::LevelLoadFinishedEvent, {success});
    m_levelLoadColoredRegions = levelInfo->SaveData().coloredRegions.Count();
    StatisticsManager::S().StartLevel(levelInfo);
}

void GameManager::ShowGame()
{
    ScreenManager::S().Show(ScreenManager::kGameScreenId);
}

// `m_activeLevelInfo` and `m_loadId` must still belong to the same load here. Without a running
// load this does nothing, so it may be called at any time.
void GameManager::CancelPendingLoad()
{
    if (!m_isLevelLoading || !m_activeLevelInfo) return;
    LoadManager::S().Cancel(m_activeLevelInfo->UniqueName(), m_loadId);
    m_isLevelLoading = false;
}

void GameManager::BackToMainScreen(bool finished)
{
    LoadManager::S().UnloadAllLoadedLevels();
    // Read before `Back`, since leaving the game screen resets `m_activeLevelInfo`.
    const bool wasChallenge = m_activeLevelInfo && m_activeLevelInfo->configData.IsChallengeLevel();
    ScreenManager::S().Back();
    MainScreen* home = MainScreen::Current();
    // A finished picture that was opened from the player's works leads to the tab of its kind
    // instead of back to the works.
    if (finished && m_isFromMyWorkSubScreen && home)
        home->ShowSubScreen(wasChallenge ? kChallengeTabId : kLibraryTabId);
}

void GameManager::OnSwitchingScreens(const std::string& from, const std::string& /*to*/)
{
    if (from != ScreenManager::kGameScreenId) return;
    // Needs the picture's name, so it has to run before the reset.
    CancelPendingLoad();
    m_activeLevelInfo.reset();
    // A failing disk is told of once a picture; the library is a fair moment to say it again.
    StorageFullNotice::S().Rearm();
}

void GameManager::LevelDownloadError(LevelInfoPtr levelInfo)
{
    StartRoutine(ShowLevelDownloadRetry(std::move(levelInfo)));
}

// The picture is taken by value, so that it lives in the routine's own frame across the wait. The
// input block is held until the routine ends, which covers the whole second and the opening of the
// pop-up.
Routine GameManager::ShowLevelDownloadRetry(LevelInfoPtr levelInfo)
{
    const InputBlock block;
    co_await Seconds(kRetryDelay);
    UIManager::S().ShowPopup(eUIPopupClassName::LevelDownloadRetry, {levelInfo});
}

bool GameManager::IsLoadLevelHasProcess() const
{
    return m_activeLevelInfo && m_activeLevelInfo->SaveData().coloredRegions.Count() != m_levelLoadColoredRegions;
}

// The raw pointer is borrowed from `m_activeLevelInfo` and must not be kept beyond a change of the
// active picture.
LevelInfo* GameManager::LoadedPicture() const
{
    return m_activeLevelInfo && m_activeLevelInfo->FileData() ? m_activeLevelInfo.get() : nullptr;
}

const Region* GameManager::GetRegionAt(int x, int y, int colorIndex) const
{
    if (!LoadedPicture()) return nullptr;
    return FindRegionNear(
        *m_activeLevelInfo->FileData(), m_activeLevelInfo->SaveData().coloredRegions, x, y, colorIndex);
}

const Region* GameManager::GetAutoRegionAt(int x, int y) const
{
    if (!LoadedPicture()) return nullptr;
    return FindRegionUnder(*m_activeLevelInfo->FileData(), m_activeLevelInfo->SaveData().coloredRegions, x, y);
}

std::optional<RegionFill> GameManager::TryColorRegion(int x, int y, int colorIndex)
{
    return TryColorRegion(GetRegionAt(x, y, colorIndex));
}

// A region that `Add` turns down, such as one that is already coloured, ends here without an event
// or a second completion.
std::optional<RegionFill> GameManager::TryColorRegion(const Region* region)
{
    if (!LoadedPicture() || !region || !m_activeLevelInfo->SaveData().coloredRegions.Add(region->id)) return {};
    AddPlayedLevelSaveData(m_activeLevelInfo);
    if (!m_activeLevelInfo->AllRegionsColored()) return RegionFill{region};

    // The reward is judged before the completion is booked, because booking is what pays for the
    // picture. The same order holds in `AutoFinish` and `CompleteIfNothingLeft`.
    const RegionFill fill{region, true, !m_activeLevelInfo->gotReward};
    SetLevelCompletedData();
    return fill;
}

// Colours nothing itself: it holds the record and sends the list. Regions with a negative colour
// index are in that list too, at its front.
void GameManager::AutoColoring()
{
    if (!LoadedPicture()) return;
    AddPlayedLevelSaveData(m_activeLevelInfo);
    EventSystem::S().Send(eGameMessage::AutoColoring, {SortedByColor(*m_activeLevelInfo->FileData())});
}

bool GameManager::AutoFinish()
{
    if (!LoadedPicture()) return false;
    AddPlayedLevelSaveData(m_activeLevelInfo);
    // Regions with a negative colour index are passed over. The completion is then booked without
    // asking `AllRegionsColored`.
    for (const Region* region : SortedByColor(*m_activeLevelInfo->FileData()))
        if (region->colorIndex >= 0) m_activeLevelInfo->SaveData().coloredRegions.Add(region->id);

    const bool hasReward = !m_activeLevelInfo->gotReward;
    SetLevelCompletedData();
    return hasReward;
}

// The result has three values: nothing when no completion took place, false when the picture was
// completed but had been paid before, and true when it paid.
std::optional<bool> GameManager::CompleteIfNothingLeft()
{
    const LevelInfo* picture = LoadedPicture();
    if (!picture || picture->completed || !m_activeLevelInfo->AllRegionsColored()) return {};
    AddPlayedLevelSaveData(m_activeLevelInfo);
    const bool hasReward = !picture->gotReward;
    SetLevelCompletedData();
    return hasReward;
}

void GameManager::SetLevelCompletedData()
{
    if (!m_activeLevelInfo) return;
    BookCompletion(m_activeLevelInfo);
    // At once, and in this order: a picture that was saved full but not finished could never be finished.
    Preferences::Save();
    SaveManager::S().Save(*this);
}

} // namespace Palwick
