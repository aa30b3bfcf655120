/*
 * Brings the stored state up at start-up, then watches for a change of date while the game runs.
 * ReadConfigAssets, InitData and RefreshData come in that order, and m_isRunning stays false until
 * the last of them has finished. From then on a repeating timer, and each pause callback, enters
 * OnUpdateTime, which drives the analytics and turns the day over. The stored daily date is what
 * makes the turn happen once per day, whether RefreshData or OnUpdateTime notices it first.
 */
#include "player/DataManager.h"

#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/tables/FeedTables.h"
#include "content/tables/ShippedPictures.h"
#include "engine/core/Time.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/time/Timer.h"
#include "platform/services/KelCB.h"
#include "platform/services/KelSta.h"
#include "platform/services/SDKAdjust.h"
#include "player/analytics/Player.h"
#include "player/analytics/TAData.h"
#include "player/experiments/ABTestManager.h"

namespace Palwick {

namespace {

/// The day that the daily records belong to.
constexpr StoredText kDailyTaskDate{"QV_DAILYTASKDATE"};
constexpr float kSessionFlushInterval = 60;
constexpr const char* kLevelConfig = "levelDataConfig";
constexpr const char* kChallengeConfig = "challengeDataConfig";

// Any difference counts, so a clock set back to yesterday is a new day too. It stays true until
// DeleteUselessDailyRecord stores today's date.
bool IsNewDay()
{
    return kDailyTaskDate.Get() != Calendar::Today().Text();
}

void MoreGameCallBack(uint64_t size, uint64_t caches)
{
    Log::i("MoreGameCallBack! size:{} cache:{}", size, caches);
    // Nothing is sent while the two numbers differ, nor when both are 0.
    if (size != 0 && size == caches) EventSystem::S().Send(eUICommonMessage::UpdateMoreGameIconFinish);
}

} // namespace

DataManager::DataManager() = default;
// Defined here, where Player and TAData are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
DataManager::~DataManager() = default;

void DataManager::OnSingletonInit()
{
    KelCB::S().eventReadyMore.AddOnce(&MoreGameCallBack);
}

void DataManager::ReadConfigAssets(const Action& finished)
{
    ReadExperienceTables();
    ReadDailyTaskConfig();
    ReadDailyTaskNewConfig();
    InitDailyTaskInfos();
    InitDailyTaskNewInfos();
    // The table of ad pictures comes only with a content update.
    for (const FeedTable table : kFeedTables)
        if (table != FeedTable::Ad) ApplyShippedFeedTable(table);

    // The tables have been read on the spot, so only the picture lists are waited for.
    m_listConfigNames = {kLevelConfig, kChallengeConfig};
    const LevelManager::LoadFinished onLoaded(this, &DataManager::OnLoadConfigFinished);
    LevelManager::S().LoadLevelConfig(kLevelConfig, LevelType::Level, onLoaded, finished);
    LevelManager::S().LoadLevelConfig(kChallengeConfig, LevelType::ChallengeNew, onLoaded, finished);
}

void DataManager::OnLoadConfigFinished(bool /*isLoaded*/, const std::string& configName, const Action& finished)
{
    // The result of the load is ignored: a failed list is struck off like a good one, so start-up
    // does not hang on it. Whichever list ends last runs `finished`.
    std::erase(m_listConfigNames, configName);
    if (m_listConfigNames.empty()) finished();
}

void DataManager::InitData()
{
    // After a restart the check must not run before the scene is ready for a new day.
    m_isRunning = false;
    LoadWallet();
    LoadExperience();
    LoadBag();
    LoadChallengeList(FirstPlayDate());
    LoadPlayHistory();
    LoadChallengeCalendar();
    LoadSignIn();
    RecordDailyAppOpenTime();
    autoOpenDailyTaskPopup = boxAutoOpenDailyTaskPopup = false;
}

void DataManager::RefreshData()
{
    GrantStartingCoins();
    // Settles a day that changed while the game was closed. The three refresh messages that
    // OnUpdateTime sends for a change during play are not sent from here.
    DeleteUselessDailyRecord();
    RefreshDailyChallengeList();
    WorkOutLevel();
    // A restart clears every timer, so the handle from before says nothing.
    Timer::Stop(m_nOneMinTimer);
    m_nOneMinTimer = Timer::S().Post2Scale({this, &DataManager::OnUpdateTime}, 1, Timer::kForever);
    m_isRunning = true;
}

void DataManager::ResetData()
{
    // Reset takes the player's callback off the account event before the object is destroyed, so
    // the event cannot call into a dead player. The next GetPlayer or GetTAData makes a new
    // object.
    if (m_player) m_player->Reset();
    m_player.reset();
    m_taData.reset();
}

bool DataManager::IsFirstLaunch()
{
    return ABTestManager::abVersion.Get().empty();
}

bool DataManager::IsLevelResLocal(const std::string& pictureUniqueName)
{
    return ShippedPictures::S().Contains(pictureUniqueName);
}

bool DataManager::IsAdLevelTestUser()
{
    return SDKAdjust::IsOrganic() && KelSta::GetCountryCode() == "us";
}

bool DataManager::GetChallengeNewHasRedPoint() const
{
    // On the first day the dot waits for enough progress and goes once the challenge has been
    // entered. On later days it needs GetDailyAppOpenTime to be 1 as well as a challenge not yet
    // entered that day.
    if (Calendar::Today() == FirstPlayDate()) return !hasEnterChallenge.IsOn() && IsOverChallengeRedDotProgress();
    return GetDailyAppOpenTime() == 1 && !dailyHasEnterChallenge.IsOn();
}

Player& DataManager::GetPlayer()
{
    if (!m_player) m_player = std::make_unique<Player>();
    return *m_player;
}

TAData& DataManager::GetTAData()
{
    if (!m_taData) m_taData = std::make_unique<TAData>();
    return *m_taData;
}

int DataManager::CountTimesOfResultBox()
{
    // The count starts at the full interval, which makes the first box due: with an interval of 3
    // it starts at 3. A count set earlier, even 0, is kept.
    if (!m_nCountTimesOfResultBox) m_nCountTimesOfResultBox = RynGameConfig::Current().GetResultBoxAppearInterval();
    return *m_nCountTimesOfResultBox;
}

void DataManager::OnUpdate()
{
    m_currentSessionTime += Time::Delta();
    // Saves once the sum has passed 60, then counts from 0 again; what went over is dropped.
    if (m_currentSessionTime <= kSessionFlushInterval) return;
    m_currentSessionTime = 0;
    Player::FlushSessionTime();
}

void DataManager::OnUpdateTime()
{
    if (!m_isRunning) return;
    GetTAData().OnUpdateTime();
    // Must be asked before DeleteUselessDailyRecord, which stores today's date and so turns the
    // answer to false. The analytics tick above runs on ordinary days as well.
    if (!IsNewDay()) return;
    DeleteUselessDailyRecord();
    RefreshDailyChallengeList();
    EventSystem::S().Send(eGameMessage::RefreshChallengeProcess);
    EventSystem::S().Send(eGameMessage::NewDayRefresh);
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
}

void DataManager::DeleteUselessDailyRecord()
{
    if (!IsNewDay()) return;
    // Read once, so the stored date and the month whose records are kept agree even if midnight
    // passes in between.
    const Date today = Calendar::Today();
    kDailyTaskDate.Set(today.Text());
    todayWinCount.Set(0);
    todayWatchVideoCount.Set(0);
    LevelManager::S().ResetDailyEnterLibraryLevelIds();
    RefreshDailyTaskInfos();
    RefreshDailyTaskNewInfos();
    ClearOtherMonthRecords(today.year, today.month);
    EventSystem::S().Send(eUICommonMessage::RefreshCheckInData);
    EventSystem::S().Send(eUICommonMessage::NewDayRefreshChallengeNew);
    CardPickVersionBManager::S().SetRefreshTimes(1);
    Player::OnNewDay();
    GetTAData().OnNewDay();
}

} // namespace Palwick
