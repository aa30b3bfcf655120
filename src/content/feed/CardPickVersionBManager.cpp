/*
 * Keeps the feed's state behind one front: the setters fill the tuning tables, SetupLibrary builds
 * the pool, and BatchMaker does the picking. Init belongs before SetupLibrary, since it empties
 * the pool and reads the stored lists that the set-up uses. After that, GetFillLevelInfos brings
 * the day's recommendations, in slices of the recommend list until it is used up and by Flip from
 * then on. The dates and counters behind this are stored, so they carry over from one run to the
 * next.
 */
#include "content/feed/CardPickVersionBManager.h"

#include "content/feed/Arrangement.h"
#include "content/feed/BatchMaker.h"
#include "content/feed/FeedState.h"
#include "content/feed/PickCache.h"
#include "content/feed/PickTraces.h"
#include "content/feed/ReferencePicture.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/Stored.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

constexpr int kLeastTopPictures = 2;

constexpr StoredInt kHasSetTopLevels{"QV_CARD_PICK_HAS_REFRESH", 0, Storage::Direct};
constexpr StoredText kFirstDate{"ZP_ZP_CARD_PICK_B_REFRESH_FIRST_DATE", Storage::Direct};
constexpr StoredText kLastRecommendDate{"ZP_ZP_CARD_PICK_B_REFRESH_DATE", Storage::Direct};
// Counts slices of the recommend list, not days: a day that flips leaves it alone.
constexpr StoredInt kSlicesTaken{"ZP_ZP_CARD_PICK_B_REFRESH_DAYS", 0, Storage::Direct};

/// A batch that cannot be made must not cost the player the pictures that are listed already.
template <class Step>
void LoggingErrors(Step step)
{
    // Only exceptions derived from std::exception stop here. What the step changed before it threw
    // stays changed.
    try {
        step();
    } catch (const std::exception& error) {
        Log::e("{}", error.what());
    }
}

} // namespace

CardPickVersionBManager::CardPickVersionBManager() : m_state(std::make_unique<FeedState>()) {}

// Defined here, where FeedState is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
CardPickVersionBManager::~CardPickVersionBManager() = default;

void CardPickVersionBManager::SetT4Retain(const std::vector<T4RetainInfo>& infos)
{
    m_state->tuning.retention.clear();
    for (const T4RetainInfo& info : infos)
        m_state->tuning.retention[info.t4] = info.retain;
}

void CardPickVersionBManager::SetLevelNoPick(const std::vector<int>& ids)
{
    m_state->tuning.noPick = std::unordered_set<int>(ids.begin(), ids.end());
}

void CardPickVersionBManager::SetSpecialLevels(SpecialLevelPrices prices)
{
    m_state->tuning.specialPrices = std::move(prices);
}

void CardPickVersionBManager::SetABTestLevelChoiceInfos(const ABTestNames& names)
{
    m_state->featuredList.SetTable(names);
    // SetTable drops old matches only if they were empty, so without this the pictures matched
    // from an earlier table would stay featured.
    m_state->featuredList.Forget();
}

void CardPickVersionBManager::SetLevelABTestRecommendNames(const ABTestNames& names)
{
    m_state->recommendList.SetTable(names);
}

void CardPickVersionBManager::SetLevelChoiceInfos(std::vector<LevelChoiceDataInfo> infos)
{
    m_state->tuning.plainFeatured = std::move(infos);
}

void CardPickVersionBManager::SetLevelRecommend(std::vector<int> ids)
{
    m_state->tuning.plainRecommended = std::move(ids);
}

void CardPickVersionBManager::SetLevelAdData(const std::vector<LevelAdDataInfo>& infos)
{
    // Rows add up over several calls, while the other setters replace what they hold.
    m_state->tuning.ads.insert(m_state->tuning.ads.end(), infos.begin(), infos.end());
}

void CardPickVersionBManager::Init()
{
    m_isInitLibrary = false;
    m_state->pool.clear();
    ReadS3Config();
    m_state->lists.ReadSaveData(m_state->log);
}

void CardPickVersionBManager::ReadS3Config()
{
    // Without rows, the quotas already in hand stay in force.
    if (auto rows = RynGameConfig::Current().CardPickT1PickNums())
        m_state->tuning.quotas = QuotaTable(std::move(*rows));
    else
        Log::e("RynGameConfig.Current.CardPickT1PickNums() return null");
}

void CardPickVersionBManager::SetupLibrary(const std::vector<LevelInfoPtr>& allLevelInfos, bool init)
{
    m_isInitLibrary = init;
    // Has to come first, because SetTopLevels looks pictures up in the state and draws from the
    // pool built here.
    m_state->SetUp(allLevelInfos);
    // Other players are settled by the first call. An ad level test user waits for the downloaded
    // catalogue, must still be on the first day of play, and gets no top-up from the pool.
    if (!DataManager::IsAdLevelTestUser())
        SetTopLevels(true);
    else if (init && DataManager::FirstPlayDate() == Calendar::Today())
        SetTopLevels(false);
}

/// Once for each installation, and only a player who came through an advertisement gets any.
void CardPickVersionBManager::SetTopLevels(bool replenish)
{
    if (kHasSetTopLevels.IsOn()) return;
    StoredIdList& top = m_state->lists.top;
    top.Append(IdsOf(m_state->In(m_state->lists.ad)));
    if (replenish && !m_state->lists.ad.IsEmpty()) {
        const int missing = kLeastTopPictures - static_cast<int>(top.Ids().size());
        for (const LevelInfoPtr& level : PickCache(m_state->pool).GetLevelsFromT(missing)) {
            Mark({level, PickRule::AnyStyle}, PickSource::Library);
            top.Append(level->ConfigId());
        }
    }
    top.SaveUnlessEmpty();
    // Set even when the list stayed empty, so a player without an advertisement is settled for
    // good as well.
    kHasSetTopLevels.Set(1);
    if (!top.IsEmpty()) EventSystem::S().Send(eGameMessage::LibraryHasNewTopIds);
}

std::vector<LevelInfoPtr> CardPickVersionBManager::GetFillLevelInfos()
{
    LoggingErrors([this] { SetRecommendLevels(); });
    return m_state->AllTab();
}

std::vector<LevelInfoPtr> CardPickVersionBManager::GetAllLevels()
{
    return m_state->CategoryCandidates();
}

void CardPickVersionBManager::ArrangeTypeLevels(std::vector<LevelInfoPtr>& levels) const
{
    ArrangeTypeSpecialLevels(levels, m_state->tuning.SpecialTest(), Random::S());
}

/// Once a day, from the second day on: the first belongs to the featured pictures.
void CardPickVersionBManager::SetRecommendLevels()
{
    const std::string today = Calendar::Today().Text();
    if (kFirstDate.Get().empty()) {
        kFirstDate.Set(today);
        kLastRecommendDate.Set(today);
    }
    if (today == kFirstDate.Get() || today == kLastRecommendDate.Get()) return;
    m_state->lists.markedNew.Clear();
    AddRecommendLevelsA();
    // Written after the work, so that an exception from AddRecommendLevelsA leaves the day open
    // and the next call tries again. Flip logs its own errors, so a failed flip does use up the
    // day.
    kLastRecommendDate.Set(today);
    m_state->lists.markedNew.Save();
}

void CardPickVersionBManager::AddRecommendLevelsA()
{
    const std::vector<int>& list = GetRecommendLevelList();
    const int64_t size = GetDailyRefreshCount();
    const int64_t first = kSlicesTaken.Get() * size;
    // With batches of 6 and a list of 20, the slices start at 0, 6, 12 and 18, the last holding
    // two pictures; a count of 4 gives 24, which flips. An empty list flips at once.
    if (first >= std::ssize(list)) return Flip();

    std::vector<int> slice;
    // Pictures already shown are left out without a substitute, so a slice may be short or even
    // empty, and still counts as taken.
    for (int64_t i = std::max<int64_t>(first, 0); i < std::min<int64_t>(first + size, std::ssize(list)); ++i)
        if (!m_state->lists.shown.Contains(list[i])) slice.push_back(list[i]);
    m_state->lists.Recommend(slice);
    m_state->lists.recommended.SaveUnlessEmpty();
    kSlicesTaken.Add();
}

void CardPickVersionBManager::Flip()
{
    LoggingErrors([this] { BatchMaker(*m_state).Flip(); });
}

void CardPickVersionBManager::Refresh()
{
    LoggingErrors([this] { BatchMaker(*m_state).Refresh(); });
}

// Lets the exception out when the quota table has no row, where Refresh and Flip would log it.
// Making a BatchMaker also looks up the reference picture, which restarts the refresh count if the
// catalogue lacks it.
int CardPickVersionBManager::GetDailyRefreshCount()
{
    return BatchMaker(*m_state).BatchSize();
}

void CardPickVersionBManager::UserEnterLevel(const LevelInfoPtr& info)
{
    ReferencePicture::Enter(info->ConfigId());
}

int CardPickVersionBManager::UserEnterId() const
{
    return ReferencePicture::Id();
}

LevelInfoPtr CardPickVersionBManager::GetUserEnterLevelInfo()
{
    return ReferencePicture::FindIn(m_state->pictures);
}

int CardPickVersionBManager::RefreshTimes() const
{
    return ReferencePicture::RefreshTimes();
}

void CardPickVersionBManager::SetRefreshTimes(int times)
{
    ReferencePicture::SetRefreshTimes(times);
}

const std::vector<int>& CardPickVersionBManager::GetRecommendLevelList()
{
    return m_state->recommendList.Ids();
}

const std::vector<std::string>& CardPickVersionBManager::GetLevelChoiceInfos()
{
    return m_state->featuredList.Names();
}

bool CardPickVersionBManager::IsTopLevel(int configId) const
{
    return m_state->lists.top.Contains(configId);
}

bool CardPickVersionBManager::IsNewLevel(int configId) const
{
    return m_state->lists.markedNew.Contains(configId);
}

bool CardPickVersionBManager::IsAdLevel(const LevelInfoPtr& info) const
{
    return m_state->lists.ad.Contains(info->ConfigId());
}

bool CardPickVersionBManager::IsChoiceLevel(const LevelInfoPtr& info)
{
    return m_state->featuredList.HasName(info->UniqueName());
}

// Asks the stored list of featured pictures, where IsChoiceLevel asks the current table, so the
// two can disagree once the table changes.
bool CardPickVersionBManager::IsSaveChoiceIds(int configId) const
{
    return m_state->lists.featured.Contains(configId);
}

bool CardPickVersionBManager::IsLevelRecommend(int configId)
{
    return m_state->recommendList.HasId(configId);
}

bool CardPickVersionBManager::DidLevelRecommendNotAllCategoryShow(int configId) const
{
    const FeedLists& lists = m_state->lists;
    return lists.recommended.Contains(configId) || lists.shown.Contains(configId) || lists.recycled.Contains(configId);
}

bool CardPickVersionBManager::IsSpecialLevel(const LevelInfoPtr& info) const
{
    return m_state->tuning.IsSpecial(*info);
}

bool CardPickVersionBManager::IsSpecialLevel(const LevelInfoPtr& info, int& price) const
{
    const bool isSpecial = IsSpecialLevel(info);
    // Relies on each special having an entry among the prices, since `at` throws for one without.
    price = isSpecial ? m_state->tuning.specialPrices.at(info->ConfigId()) : 0;
    return isSpecial;
}

bool CardPickVersionBManager::IsUnlockedSpecialLevel(const LevelInfoPtr& info) const
{
    return info && (info->IsGameHasProgress() || m_state->lists.unlocked.Contains(info->ConfigId()));
}

void CardPickVersionBManager::SetSpecialLevelUnlocked(const LevelInfoPtr& info)
{
    if (info && m_state->lists.unlocked.Append(info->ConfigId())) m_state->lists.unlocked.Save();
}

std::string CardPickVersionBManager::DebugGetInfo()
{
    const FeedLists& lists = m_state->lists;
    // Read before GetUserEnterLevelInfo, which may restart the count, so that the report gives the
    // value as it was.
    const int refreshTimes = RefreshTimes();
    const LevelInfoPtr reference = GetUserEnterLevelInfo();
    return fmt::format("每日推荐:{}\n待翻新:{}\n图库:{}\n显示:{}\n刷新次数:{}\n记录关卡:{}\n",
        lists.recommended.Ids().size(), m_state->In(lists.recycled).size(), m_state->pool.size(),
        m_state->In(lists.shown).size(), refreshTimes,
        reference ? reference->UniqueName() + " " + TagsText(reference->configData) : "无");
}

void CardPickVersionBManager::SetLog(bool log)
{
    m_state->log = log;
}

} // namespace Palwick
