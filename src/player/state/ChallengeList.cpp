/*
 * Gives each day from a stored first date to today a picture and remembers which are completed or
 * have been opened. Loading settles the first date, and the refresh then fills the gaps up to
 * today, so loading has to come first. Completion changes a day's entry, while the opened days are
 * kept in a separate list that only grows here.
 */
#include "player/state/ChallengeList.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"

namespace Palwick {

namespace {

constexpr StoredText kFirstDate{"QV_DAILYCHALLENGE_FIRST_DATE"};
constexpr StoredList kLoadedDates{"QV_DAILY_CHALLENGE_LOADED_LIST", ';', Storage::Direct};
constexpr Date kEarliestFirstDate{2021, 2, 1};

} // namespace

void ChallengeList::LoadChallengeList(const Date& firstPlayDate)
{
    m_dicDailyChallenge.Load();
    // An empty list gets its first date from the player's first play date. A list that has days
    // but no readable first date falls back to the fixed earliest one, so that its range still
    // reaches far back.
    if (m_dicDailyChallenge.All().empty())
        kFirstDate.Set(ChallengeRules::FirstListDate(firstPlayDate).Text());
    else if (!Date::Parse(kFirstDate.Get()))
        kFirstDate.Set(kEarliestFirstDate.Text());
    m_setDailyChallengeLoaded = kLoadedDates.Get();
}

void ChallengeList::RefreshDailyChallengeList()
{
    // Holds the pictures already given out. Each new one joins it, so the next request to the
    // catalogue takes it into account.
    std::vector<int> used;
    for (const auto& [day, value] : m_dicDailyChallenge.All())
        if (const auto entry = ChallengeEntry::Parse(value)) used.push_back(entry->levelId);

    const size_t usedBefore = used.size();
    const Date today = Calendar::Today();
    // If the first date cannot be read, only today is looked at.
    for (Date day = Date::Parse(kFirstDate.Get()).value_or(today); day <= today; day = day.AddDays(1)) {
        if (m_dicDailyChallenge.Find(day.Text())) continue;
        const int levelId = LevelManager::S().GetNextRandomChallengeID(used);
        // 0 means that the catalogue has no picture to give. The remaining days stay empty and are
        // tried again at the next refresh.
        if (levelId == 0) break;
        used.push_back(levelId);
        m_dicDailyChallenge.Set(day.Text(), ChallengeEntry{levelId, 0}.Text());
    }
    if (used.size() > usedBefore) m_dicDailyChallenge.Save();
    challengeNewTodayEnter.Set(0);
}

void ChallengeList::AddDailyChallengeRecord(int levelId, bool isToday)
{
    const auto& days = m_dicDailyChallenge.All();
    // Looks for the exact text of an open entry, so a completed day is never changed. Picture 120
    // is found as "120-0" and becomes "120-1" today or "120-2" later; a second call finds nothing.
    const auto open = std::ranges::find(days, ChallengeEntry{levelId, 0}.Text(), &StoredPairs::Pair::second);
    if (open == days.end()) return;
    m_dicDailyChallenge.Set(open->first, ChallengeEntry{levelId, isToday ? 1 : 2}.Text());
    m_dicDailyChallenge.Save();
}

bool ChallengeList::IsTodayChallenge(int levelId) const
{
    const auto entry = ListEntryOn(Calendar::Today());
    return entry && entry->levelId == levelId;
}

int ChallengeList::GetLevelIDByDate(const Date& day) const
{
    return ListEntryOn(day).value_or(ChallengeEntry()).levelId;
}

std::string ChallengeList::GetDateStrByLevelID(int levelId) const
{
    for (const auto& [day, value] : m_dicDailyChallenge.All())
        if (const auto entry = ChallengeEntry::Parse(value); entry && entry->levelId == levelId) return day;
    return {};
}

// Asks the cheapest source first: the remembered days, then the entry, then the level itself. A
// completed entry is proof enough, while an open one needs saved progress in its level. A yes is
// remembered, so it holds even if that progress is gone later.
bool ChallengeList::IsDailyChallengeLoaded(const Date& day)
{
    if (std::ranges::count(m_setDailyChallengeLoaded, day.Text()) > 0) return true;
    const auto entry = ListEntryOn(day);
    if (!entry || entry->levelId <= 0) return false;
    if (entry->state == 0) {
        const LevelInfoPtr level = LevelManager::S().GetChallengeLevelByConfigID(entry->levelId);
        if (!level || !level->IsGameHasProgress()) return false;
    }
    AddChallengeLoaded(entry->levelId);
    return true;
}

void ChallengeList::AddChallengeLoaded(int levelId)
{
    const std::string day = GetDateStrByLevelID(levelId);
    // Pictures that belong to no day are ignored, and a day is listed only once.
    if (day.empty() || std::ranges::count(m_setDailyChallengeLoaded, day) > 0) return;
    m_setDailyChallengeLoaded.push_back(day);
    kLoadedDates.Set(m_setDailyChallengeLoaded);
}

std::optional<ChallengeEntry> ChallengeList::ListEntryOn(const Date& day) const
{
    const std::string* value = m_dicDailyChallenge.Find(day.Text());
    return value ? ChallengeEntry::Parse(*value) : std::nullopt;
}

} // namespace Palwick
