/*
 * Turns experience into a level by a table and carries over the count of an older scheme. At
 * start-up the tables and the stored counts must both be read before `WorkOutLevel`. After that,
 * `AddExpNew` stores each gain and raises the level step by step.
 */
#include "player/state/Experience.h"

#include "framework/config/RynConst.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/util/JsonHelper.h"
#include "platform/services/KelGamePlugin.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

constexpr StoredInt kLegacyExp{"QV_EXP"};
constexpr StoredInt kExp{"QV_EXPNEW"};
constexpr int kStep = 15;
constexpr int kLegacyStep = 700;

Json Rows(std::string_view table)
{
    return JsonHelper::ToObject(RynResourcesLoader::S().LoadText(RynConst::kABDatas, table));
}

} // namespace

void Experience::ReadExperienceTables()
{
    // Legacy ids are one below their level, while the new table's ids are the levels themselves.
    m_legacyTable = {Rows("LevelExp"), 1, kLegacyStep};
    m_table = {Rows("LevelNewExp"), 0, kStep};
}

void Experience::LoadExperience()
{
    m_nExp = kLegacyExp.Get();
    // A damaged number below zero would take for ever to make up.
    m_nExpNew = std::max(kExp.Get(), 0);
}

void Experience::WorkOutLevel()
{
    // Comes first, because the level is worked out from the converted count.
    ConvertOldExpToNewExp();
    m_nLevel = GetLevelOfExpNew(m_nExpNew);
}

bool Experience::AddExpNew(int amount)
{
    if (m_nLevel == kMaxLevel) amount = 0;
    m_nExpNew = SaturatingAdd(m_nExpNew, amount);
    kExp.Set(m_nExpNew);

    // Asked before the loop, which ends only when no further rise is possible. One gain may pass
    // several levels, and the last is reported once.
    const bool rises = CanLevelUp();
    while (CanLevelUp())
        ++m_nLevel;
    if (rises) KelGamePlugin::OnUserLevel(m_nLevel);
    DataManager::S().GetAwardGameData().exp = amount;
    return rises;
}

int Experience::GetLevelExpNew(int level) const
{
    return m_table.StartOf(std::min(level, kMaxLevel)).value_or(0);
}

int Experience::GetNextLevelNeedExpNew(int level) const
{
    return m_table.StartOf(level == kMaxLevel ? level : SaturatingAdd(level, 1)).value_or(-1);
}

// Runs only while the new count is 0 and an old one exists. A player at old level 4 gets the
// experience at which new level 5 starts.
void Experience::ConvertOldExpToNewExp()
{
    if (m_nExp <= 0 || m_nExpNew != 0) return;
    // Without a table the conversion waits for a start that has one.
    m_nExpNew = std::max(GetNextLevelNeedExpNew(GetLevelOfExp(m_nExp)), 0);
    kExp.Set(m_nExpNew);
}

bool Experience::CanLevelUp() const
{
    // The table ends at the highest level, so the search for a next one fails there and the rise
    // stops.
    const std::optional<int> next = m_table.StartOf(m_nLevel + 1);
    return next && m_nExpNew >= *next;
}

} // namespace Palwick
