/*
 * Remembers the order in which pictures were first entered and builds two kinds of report from it
 * and from the saved progress. OnSingletonInit restores the order from storage, StartLevel extends
 * it, and EndLevel reports a picture's place in it along with its times and progress.
 * CompleteLevel stands apart: it counts the themes of the finished pictures, at most once per
 * calendar date.
 */
#include "player/analytics/StatisticsManager.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/storage/Stored.h"
#include "framework/util/Utils.h"
#include "platform/records/RynStaRecord.h"
#include "player/analytics/Tally.h"

namespace Palwick {

namespace {

constexpr StoredText kEnterLevelIds{"QV_STATISTICS_ENTER_LEVEL_IDS", Storage::Direct};
constexpr StoredText kSummaryDate{"QV_STATISTICS_T3T4COUNTS_DATE", Storage::Direct};
constexpr int kVisitRecord = 2023;
constexpr int kSummaryRecord = 2027;

int64_t UnixSeconds()
{
    return static_cast<int64_t>(Calendar::UnixNow());
}

void Report(int record, Json::Members members)
{
    RynStaRecord::ReportEvent(record, "colorData", Json::MakeObject(std::move(members)).Text());
}

} // namespace

void StatisticsManager::OnSingletonInit()
{
    // Unreadable items become 0 and are dropped, as are repeats: "12,x,12,7" restores 12 and 7,
    // with ranks 1 and 2.
    for (const std::string& item : Split(kEnterLevelIds.Get(), ','))
        if (const int id = ParseInt(item).value_or(0); id > 0 && EntryRank(id) == 0) m_listEnterLevelIds.push_back(id);
}

void StatisticsManager::StartLevel(const LevelInfoPtr& level)
{
    if (!level) return;
    // 0 means never started. Later visits keep the first time.
    if (level->SaveData().firstStartTime == 0) level->SaveData().firstStartTime = UnixSeconds();
    // A picture entered again keeps its place, so its rank does not change between visits.
    if (EntryRank(level->ConfigId()) > 0) return;
    m_listEnterLevelIds.push_back(level->ConfigId());
    kEnterLevelIds.Set(Utils::ListToString(m_listEnterLevelIds, ","));
}

void StatisticsManager::EndLevel(const LevelInfoPtr& level) const
{
    if (!level) return;
    const LevelSaveData& saved = level->SaveData();
    const int regions = level->AllRegionCount();
    // A picture without regions gives 0 rather than a division by zero.
    const double share = regions > 0 ? static_cast<double>(saved.coloredRegions.Count()) / regions : 0;
    // An unfinished picture has an end time of 0 and its share of coloured regions: 5 of 8 gives
    // "0.625". A finished one reports "1.000" whatever the regions say.
    Report(kVisitRecord,
        {
            {"id", std::to_string(level->ConfigId())},
            {"index", std::to_string(EntryRank(level->ConfigId()))},
            {"startTime", std::to_string(saved.firstStartTime)},
            {"endTime", std::to_string(level->completed ? UnixSeconds() : 0)},
            {"usedTime", std::to_string(saved.usedTime)},
            {"progress", fmt::format("{:.3f}", level->completed ? 1 : share)},
        });
}

void StatisticsManager::CompleteLevel()
{
    if (kSummaryDate.Get() == Calendar::Today().Text()) return;
    // Noted before the counting, so pictures finished later the same day wait for the next day's
    // summary.
    kSummaryDate.Set(Calendar::Today().Text());

    Tally<int> t3;
    Tally<int> t4;
    for (const int id : LevelManager::S().AllCompleted()) {
        const LevelInfoPtr level = LevelManager::S().GetLevelInfoByConfigID(id);
        // Ids that no longer lead to a picture are passed over, and challenge pictures are left
        // out of both tallies.
        if (!level || level->configData.IsChallengeLevel()) continue;
        ++t3[level->configData.T3()];
        ++t4[level->configData.T4()];
    }
    // Keys and counts go out as parallel lists: the second count belongs to the second id.
    Report(kSummaryRecord,
        {
            {"strT3Ids", Utils::ListToString(t3.keys, ",")},
            {"strT3Counts", Utils::ListToString(t3.counts, ",")},
            {"strT4Ids", Utils::ListToString(t4.keys, ",")},
            {"strT4Counts", Utils::ListToString(t4.counts, ",")},
        });
}

int StatisticsManager::EntryRank(int configId) const
{
    // A missing id has index -1, which the added 1 turns into rank 0.
    return Utils::ArrayIndexOf(m_listEnterLevelIds, configId) + 1;
}

} // namespace Palwick
