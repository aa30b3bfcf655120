/*
 * Runs the seven-day streak from three stored values: the last check-in date, the number of days,
 * and a list with "1" for each doubled day. The two queries first clear a streak that is over,
 * while SevenDayCheckInToday does not, so one of them should run before it. The month's records
 * are separate: LoadSignIn reads them into members, which the non-static methods use.
 */
#include "player/state/SignIn.h"

#include "engine/core/Strings.h"
#include "framework/events/EventSystem.h"

namespace Palwick {

namespace {

constexpr StoredInt kDays{"QV_SEVENDAY_CHECKIN_DAYS"};
constexpr StoredList kDoubled{"QV_SEVENDAY_CHECKIN_DOUBLE", ',', Storage::BackedUp};
constexpr StoredList kCheckInDates{"QV_CHECKIN_LIST"};
constexpr StoredText kCheckedSum{"QV_CHECKED_SUM"};

int StoredDays()
{
    // The clamp keeps a damaged number within 0 to 7, since the callers derive list positions from
    // it.
    return std::clamp(kDays.Get(), 0, SignIn::kStreakDays);
}

void EndStreakIfOver()
{
    const std::string last = SignIn::sevenDayCheckInTime.Get();
    const Date today = Calendar::Today();
    if (last.empty() || last == today.Text()) return;
    // Four days with the last one yesterday go on. Seven days, an older date or a date in the
    // future fall through to the reset.
    if (last == today.AddDays(-1).Text() && StoredDays() < SignIn::kStreakDays) return;
    SignIn::sevenDayCheckInTime.Set("");
    kDays.Set(0);
    StoredText{kDoubled.key}.Set("");
}

} // namespace

void SignIn::LoadSignIn()
{
    m_listCheckInDate = kCheckInDates.Get();
    m_strCheckedSumInfo = kCheckedSum.Get();
    if (!Date::Parse(checkInFirstDay.Get())) checkInFirstDay.Set(Calendar::Today().Text());
}

bool SignIn::IsSevenDayTodayCheckIn()
{
    EndStreakIfOver();
    return sevenDayCheckInTime.Get() == Calendar::Today().Text();
}

int SignIn::GetSevenDayCheckInDays()
{
    EndStreakIfOver();
    return StoredDays();
}

void SignIn::SevenDayCheckInToday()
{
    sevenDayCheckInTime.Set(Calendar::Today().Text());
    // A full streak of 7 gives 0 and so starts again at day 1. After 3 days the list is brought to
    // three items, today's "0" becomes the fourth, and 4 is stored.
    const int daysBefore = StoredDays() % kStreakDays;
    // An item for each day, also after damage: today's is what keeps its reward from being doubled again and again.
    std::vector<std::string> doubled = kDoubled.Get();
    doubled.resize(daysBefore, "0");
    doubled.emplace_back("0");
    kDays.Set(daysBefore + 1);
    kDoubled.Set(doubled);
    EventSystem::S().Send(eUICommonMessage::CheckOneDay);
}

void SignIn::SevenDayCheckInDouble()
{
    std::vector<std::string> doubled = kDoubled.Get();
    const int day = StoredDays();
    if (day < 1 || day > std::ssize(doubled)) return;
    doubled[day - 1] = "1";
    kDoubled.Set(doubled);
}

bool SignIn::SevenDayCheckIsDouble(int day)
{
    const std::vector<std::string> doubled = kDoubled.Get();
    return day >= 1 && day <= kStreakDays && day <= std::ssize(doubled) && doubled[day - 1] == "1";
}

bool SignIn::IsCheckInDay(const Date& day) const
{
    return std::ranges::count(m_listCheckInDate, day.Text()) > 0;
}

void SignIn::ClearOtherMonthRecords(int year, int month)
{
    // The closing dash keeps a month from matching a longer text that merely begins alike.
    const std::string prefix = Date{year, month, 1}.MonthText() + "-";
    const auto isOfOtherMonth = [&](const std::string& record) {
        return Split(record, '-').size() == 3 && !record.starts_with(prefix);
    };
    if (isOfOtherMonth(m_strCheckedSumInfo)) m_strCheckedSumInfo.clear();
    if (std::erase_if(m_listCheckInDate, isOfOtherMonth) == 0) return;
    kCheckInDates.Set(m_listCheckInDate);
    kCheckedSum.Set(m_strCheckedSumInfo);
}

} // namespace Palwick
