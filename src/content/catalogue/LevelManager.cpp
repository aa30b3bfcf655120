/*
 * Holds the library and challenge lists and keeps the flags on their pictures in line with the
 * stored records. A refresh asks for new hashes; the bundle version event then loads the lists and
 * feed tables, merges them into the lists in use, and answers the waiting callers. Pictures
 * flagged for a reset are only noted during the merge, and ResetLevels wipes them later.
 */
#include "content/catalogue/LevelManager.h"

#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "content/tables/FeedTables.h"
#include "content/tables/TableText.h"
#include "content/updates/UpdateMgr.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/SaveManager.h"
#include "platform/records/RynStaRecord.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"

namespace Palwick {

namespace {

constexpr const char* kListArrivedKey = "GetLevelResSuccessed";
constexpr int kFirstListRecord = 2007;

// The stored mark makes this happen once, not at each refresh.
void ReportFirstListEver()
{
    if (!Preferences::GetString(kListArrivedKey).empty()) return;
    RynStaRecord::ReportEvent(kFirstListRecord, kListArrivedKey, "1");
    Preferences::SetString(kListArrivedKey, "1");
}

} // namespace

void LevelManager::OnSingletonInit()
{
    EventSystem::S().Register(eGameMessage::BundleVersionUpdate, this, &LevelManager::OnBundleVersionUpdate);
}

// A shipped list that can't be read leaves an empty one in its place, and the callback still hears
// true.
void LevelManager::LoadLevelConfig(
    const std::string& configName, LevelType levelType, LoadFinished onLoadFinish, Action finished)
{
    ListOf(levelType) = ReadList(ShippedTableText(ListName(levelType)), levelType).value_or(LevelList());
    onLoadFinish(true, configName, std::move(finished));
}

// Freshly read pictures know nothing of the player, so their flags are filled in from the stored
// ids before anyone sees them.
std::optional<LevelList> LevelManager::ReadList(std::string_view text, LevelType type) const
{
    std::optional<LevelList> list = LevelList::Read(text, type);
    if (!list) return std::nullopt;
    for (const LevelInfoPtr& level : list->All()) {
        level->completed = m_completed.Contains(level->ConfigId());
        level->gotReward = m_rewarded.Contains(level->ConfigId());
    }
    return list;
}

// Callers share one waiting list, but each call starts its own timer. The first timer to run out
// answers everybody, and AnswerCardDataCallers stops the others.
void LevelManager::RefreshServerDatas(float timeout, CardDataCallback callback)
{
    m_cardDataCallbacks.push_back(std::move(callback));
    UpdateMgr::S().UpdateABHashInfo();
    StartRoutine(*this, TimeOutAfter(timeout));
}

void LevelManager::ClearCardDataPrepareOverCallback()
{
    StopRoutines(*this);
    m_cardDataCallbacks.clear();
}

// Running out of time means "no" even if a list has come by then and a feed table is still
// outstanding.
Routine LevelManager::TimeOutAfter(float seconds)
{
    co_await Seconds(seconds);
    m_isCardDataPrepared = false;
    AnswerCardDataCallers();
}

void LevelManager::AnswerCardDataCallers()
{
    // Settled before anybody is called, since a caller that hears "no" may ask again on the spot.
    StopRoutines(*this);
    // Copied because a callback may start another refresh, which clears the member; this way all
    // callers of the round hear the same answer.
    const bool isPrepared = m_isCardDataPrepared;
    for (const CardDataCallback& callback : std::exchange(m_cardDataCallbacks, {}))
        callback(isPrepared);
}

void LevelManager::RefreshServerConfigs()
{
    m_isCardDataPrepared = false;
    m_idsToReset.clear();

    // The library is ready with its own list and the feed's tables; it does not wait for the challenge list. A refresh
    // that brought no list leaves its callers to their time-out: they ask again when it runs out, and answering them
    // sooner would have them ask the mirror again and again, as fast as it answers.
    const auto outstanding = std::make_shared<size_t>(1 + kFeedTables.size());
    // The counter belongs to this refresh alone, so late answers to an earlier one can't shorten
    // the wait. With four feed tables it would start at 5: one for the library list and one for
    // each table.
    const auto countDown = [this, outstanding] {
        if (--*outstanding == 0 && m_isCardDataPrepared) AnswerCardDataCallers();
    };

    for (const LevelType type : {LevelType::Level, LevelType::ChallengeNew}) {
        const auto onList = [this, type, countDown](const std::string& text) {
            // Merged before counting down, so that callers who are answered by the last load
            // already find the new pictures.
            MergeDownloadedList(type, text);
            if (type == LevelType::Level) countDown();
        };
        LoadDownloadedTableText(ListName(type), {this, onList});
    }
    for (const FeedTable table : kFeedTables) {
        const auto onTable = [table, countDown](const std::string& text) {
            ApplyFeedTable(table, text);
            countDown();
        };
        LoadDownloadedTableText(AssetNameOf(table), {this, onTable});
    }
}

// An empty text means that no list came, and leaves the catalogue and the prepared flag as they
// were.
void LevelManager::MergeDownloadedList(LevelType type, const std::string& text)
{
    if (text.empty()) return;
    ReportFirstListEver();
    m_isCardDataPrepared = true;

    const std::optional<LevelList> newer = ReadList(text, type);
    if (!newer) return;
    // Ids are noted instead of pointers, because for a picture that is in both lists Merge keeps
    // the catalogue's own object and not the one looked at here. The completed flag was set by
    // ReadList, so finished pictures are passed over.
    for (const LevelInfoPtr& level : newer->All())
        if (level->configData.IsReset() && !level->completed) m_idsToReset.push_back(level->ConfigId());
    ListOf(type).Merge(*newer);
}

void LevelManager::PrepareCardFillData()
{
    CardPickVersionBManager::S().SetupLibrary(AllLevelInfos(), m_isCardDataPrepared);
    TAData::SetStage(static_cast<int>(AllCompleted().size()));
}

// The ids are taken out first, so a second call without a new refresh does nothing. Ids that are
// in neither list are skipped, and the screen is told once, after all the resets.
void LevelManager::ResetLevels()
{
    const std::vector<int> ids = std::exchange(m_idsToReset, {});
    for (const int id : ids)
        if (const LevelInfoPtr level = Find(id)) GameManager::S().LevelReset(level);
    if (!ids.empty()) EventSystem::S().Send(eGameMessage::MyWorksScreenRefreshAllData);
}

// The library is asked first, so it wins should both lists have the id.
LevelInfoPtr LevelManager::Find(int configId) const
{
    const LevelInfoPtr level = m_library.FindById(configId);
    return level ? level : m_challenges.FindById(configId);
}

LevelInfoPtr LevelManager::GetLevelInfoByUniqueName(std::string_view uniqueName) const
{
    const LevelInfoPtr level = m_library.FindByName(uniqueName);
    return level ? level : m_challenges.FindByName(uniqueName);
}

LevelInfoPtr LevelManager::GetLevelInfoByConfigID(int configId) const
{
    LevelInfoPtr level = Find(configId);
    if (!level) Log::i("can not find config id: {}", configId);
    return level;
}

std::vector<LevelInfoPtr> LevelManager::GetMyWorksPlayingLevelInfo() const
{
    std::vector<LevelInfoPtr> playing;
    for (const LevelList* list : {&m_library, &m_challenges})
        for (const LevelInfoPtr& level : list->All())
            if (level->configData.IsVaild() && !level->completed && level->IsGameHasProgress())
                playing.push_back(level);

    // Lowest play time first, and the lower id first among equals: (10, id 7), (10, id 3), (5, id
    // 9) come out as 9, 3, 7.
    std::ranges::stable_sort(playing, {},
        [](const LevelInfoPtr& level) { return std::pair(level->SaveData().playTime, level->ConfigId()); });
    return playing;
}

LevelInfoPtr LevelManager::GetChallengeNewLevelInfoByDay(int year, int month, int day) const
{
    const Date date{year, month, day};
    // A picture recorded for the day takes precedence, so that day keeps it even if the list has
    // changed since.
    if (LevelInfoPtr recorded = m_challenges.FindById(DataManager::S().GetChallengeNewDayLevelId(date)))
        return recorded;

    // Sorted afresh, because after a merge the order of the list can differ from excelOrder. The
    // first day of the challenge has index 0, and two days later it is 2.
    const std::vector<LevelInfoPtr> days = m_challenges.SortedByExcelOrder();
    const int index = date - DataManager::ChallengeNewMinPlayDate();
    return index >= 0 && index < std::ssize(days) ? days[index] : nullptr;
}

// Counts in the same sorted order as GetChallengeNewLevelInfoByDay, so the two agree on the place
// of a picture.
int LevelManager::GetGetChallengeNewLevelInfoIndex(int levelId) const
{
    const std::vector<LevelInfoPtr> days = m_challenges.SortedByExcelOrder();
    const auto found = std::ranges::find(days, levelId, &LevelInfo::ConfigId);
    return found == days.end() ? -1 : static_cast<int>(found - days.begin());
}

void LevelManager::DeleteAllChallengeOldLevel()
{
    if (SaveManager::Exists()) SaveManager::S().Save();
}

// Completed ids whose picture is no longer in either list are not counted, and each of them leaves
// a line in the log.
int LevelManager::CompletedLibraryLevelCount() const
{
    const auto isLibraryPicture = [this](int id) {
        const LevelInfoPtr level = GetLevelInfoByConfigID(id);
        return level && !level->configData.IsChallengeLevel();
    };
    return static_cast<int>(std::ranges::count_if(m_completed.All(), isLibraryPicture));
}

// An id that is in neither list is not recorded. One that is in both has both objects marked,
// while Add stores it once.
void LevelManager::LevelComplete(int configId)
{
    for (const LevelList* list : {&m_library, &m_challenges}) {
        if (const LevelInfoPtr level = list->FindById(configId)) {
            level->completed = true;
            m_completed.Add(configId);
        }
    }
}

void LevelManager::DeleteCompletedLevel(int configId)
{
    if (const LevelInfoPtr level = m_library.FindById(configId)) {
        level->completed = false;
        m_completed.Remove(configId);
    }
}

void LevelManager::LevelGetReward(int configId)
{
    // Recorded even when the picture isn't in the catalogue; ReadList sets the flag if a later
    // list brings it.
    if (!m_rewarded.Add(configId))
        Log::i("Level Get Reward twice!");
    else if (const LevelInfoPtr level = Find(configId))
        level->gotReward = true;
}

void LevelManager::ClearUseHintRecord(int configId)
{
    if (configId == kEveryLevel)
        m_hints.Clear();
    else
        m_hints.Remove(configId);
}

// The picture must not be null. The first record keeps every picture ever entered; the second is
// emptied by ResetDailyEnterLibraryLevelIds, so each picture adds to the task once between two
// resets.
void LevelManager::AddEnterLibraryLevelIds(const LevelInfoPtr& level)
{
    m_enteredLibrary.Add(level->ConfigId());
    if (m_enteredLibraryToday.Add(level->ConfigId()))
        DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::EnterLibrary);
}

// Only the first time a challenge picture is entered counts; entering it again changes nothing.
void LevelManager::AddEnterChallengeLevelIds(const LevelInfoPtr& level)
{
    if (!m_enteredChallenges.Add(level->ConfigId())) return;
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::EnterChallenge);
    DataManager::challengeNewTodayEnter.Set(1);
}

void LevelManager::TrySetCheckInFirstOpen()
{
    // The flag is tested first, which spares the walk over all completed ids once it is set.
    if (!checkInFirstOpen.IsOn() && CompletedLibraryLevelCount() > 1) checkInFirstOpen.Set(1);
}

} // namespace Palwick
