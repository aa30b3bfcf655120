/*
 * Records the picture and state of each challenge day and derives monthly points and trophies from
 * them. A day gets its entry from `InitChallengeNewState`; later requests find the day by its
 * picture and move it on through `ChallengeRules`. Each accepted step pays crowns, saves the entry
 * and recounts the month. Points are stored by month, so reading them or a trophy needs no
 * recount.
 */
#include "player/state/ChallengeCalendar.h"

#include "content/catalogue/LevelManager.h"
#include "engine/core/Strings.h"
#include "player/analytics/Player.h"

namespace Palwick {

namespace {

constexpr StoredText kFirstPlayDate{"QV_CHALLENGENEW_FIRST_PLAY_DATE", Storage::Direct};
constexpr StoredText kMinPlayDate{"QV_CHALLENGENEW_MIN_PLAY_DATE", Storage::Direct};

} // namespace

void ChallengeCalendar::LoadChallengeCalendar()
{
    m_dictChallengeNewInfo.Load();
    m_dictChallengeNewPoint.Load();
    // Reset at each load, which makes this the flag for the current start only.
    dailyHasEnterChallenge.Set(0);
}

Date ChallengeCalendar::ChallengeNewFirstPlayDate()
{
    // Read before the new date is written, because an empty text and a damaged one are treated
    // differently below: only the empty one leads to old levels being deleted.
    const std::string stored = kFirstPlayDate.Get();
    if (const auto date = Date::Parse(stored)) return *date;
    kFirstPlayDate.Set(Calendar::Today().Text());
    // A damaged date must not cost the player any progress.
    if (stored.empty()) LevelManager::S().DeleteAllChallengeOldLevel();
    return Calendar::Today();
}

Date ChallengeCalendar::ChallengeNewMinPlayDate()
{
    if (const auto date = Date::Parse(kMinPlayDate.Get())) return *date;
    // The first play date becomes day 0 and is stored, so that catalogue positions keep leading to
    // the same days.
    const Date origin = ChallengeNewFirstPlayDate();
    kMinPlayDate.Set(origin.Text());
    return origin;
}

int ChallengeCalendar::GetChallengeNewDayLevelId(const Date& day) const
{
    return EntryOn(day).value_or(ChallengeEntry()).levelId;
}

int ChallengeCalendar::GetChallengeNewDayState(const Date& day) const
{
    // A day without a readable entry counts as state 0, as does a number above the highest state.
    const int state = EntryOn(day).value_or(ChallengeEntry()).state;
    return state <= ChallengeState::CompletedOnItsDay ? state : 0;
}

int ChallengeCalendar::GetChallengeNewDayState(int levelId) const
{
    const std::optional<Date> day = DayOf(levelId);
    return day ? GetChallengeNewDayState(*day) : 0;
}

void ChallengeCalendar::InitChallengeNewState(const Date& day, int levelId)
{
    // Without this check, opening a day again would put it back to `Started` and lose its
    // progress.
    if (EntryOn(day)) return;
    m_dictChallengeNewInfo.Set(day.Text(), ChallengeEntry{levelId, ChallengeState::Started}.Text());
    SaveChallengeNewList();
}

void ChallengeCalendar::SetChallengeNewState(int levelId, int state)
{
    const std::optional<Date> day = DayOf(levelId);
    const std::optional<ChallengeEntry> entry = day ? EntryOn(*day) : std::nullopt;
    if (!entry) return;
    // Whether the day counts as completed on its day depends on the date at the moment of the
    // request. A refused step ends here, before any crown is added.
    const auto step = ChallengeRules::Advance(entry->state, state, *day == Calendar::Today());
    if (!step) return;

    Player::crown_super_num.Add(step->crowns);
    m_dictChallengeNewInfo.Set(day->Text(), ChallengeEntry{levelId, step->state}.Text());
    SaveChallengeNewList();
    // Has to follow the new entry, since the recount reads the states back from it.
    CalculateChallengeNewPoint(day->year, day->month);
}

int ChallengeCalendar::GetChallengeNewPoint(int year, int month) const
{
    const std::string* points = m_dictChallengeNewPoint.Find(Date{year, month, 1}.MonthText());
    return points ? ParseInt(*points).value_or(0) : 0;
}

ChallengeTrophyInfo ChallengeCalendar::GetChallengeNewTrophyInfo(int year, int month) const
{
    return ChallengeRules::TrophyFor(GetChallengeNewPoint(year, month), Date::DaysInMonth(year, month));
}

void ChallengeCalendar::CalculateChallengeNewPoint(int year, int month)
{
    // Adds up the whole month afresh, so calling it twice changes nothing. One day completed on
    // its day, one completed later and one only opened give 5 + 3 + 1 = 9.
    int points = 0;
    for (int day = 1; day <= Date::DaysInMonth(year, month); ++day)
        points += ChallengeRules::PointsOf(GetChallengeNewDayState(Date{year, month, day}));
    if (points == GetChallengeNewPoint(year, month)) return;
    m_dictChallengeNewPoint.Set(Date{year, month, 1}.MonthText(), std::to_string(points));
    m_dictChallengeNewPoint.Save();
}

std::optional<ChallengeEntry> ChallengeCalendar::EntryOn(const Date& day) const
{
    const std::string* value = m_dictChallengeNewInfo.Find(day.Text());
    return value ? ChallengeEntry::Parse(*value) : std::nullopt;
}

// An entry that holds the picture decides first. Otherwise the day comes from the picture's
// position in the catalogue: position 2 is two days after the minimum date. A negative position
// means that the picture has no day.
std::optional<Date> ChallengeCalendar::DayOf(int levelId) const
{
    for (const auto& [day, value] : m_dictChallengeNewInfo.All())
        if (const auto entry = ChallengeEntry::Parse(value); entry && entry->levelId == levelId)
            return Date::Parse(day);
    const int index = LevelManager::S().GetGetChallengeNewLevelInfoIndex(levelId);
    return index < 0 ? std::nullopt : std::optional(ChallengeNewMinPlayDate().AddDays(index));
}

} // namespace Palwick
