#pragma once

#include "engine/core/Calendar.h"
#include "framework/storage/Stored.h"

namespace Palwick {

/// The seven-day sign-in streak, and the older record of a month's check-ins. A streak ends when a day is missed, and
/// on the day after its seventh.
class SignIn {
public:
    static constexpr int kStreakDays = 7;

    static constexpr StoredText sevenDayCheckInTime{"QV_SEVENDAY_CHECKIN_TIME"};
    /// The date of the first start.
    static constexpr StoredText checkInFirstDay{"QV_CHECKIN_FIRST_DAY", Storage::Direct};

    // These two first end a streak that is over.
    static bool IsSevenDayTodayCheckIn();
    static int GetSevenDayCheckInDays();

    static void SevenDayCheckInToday();
    /// Marks the streak's latest day as doubled.
    static void SevenDayCheckInDouble();
    /// Days count from 1.
    static bool SevenDayCheckIsDouble(int day);

    bool IsCheckInDay(const Date& day) const;
    void ClearOtherMonthRecords(int year, int month);

protected:
    void LoadSignIn();

private:
    std::vector<std::string> m_listCheckInDate;
    std::string m_strCheckedSumInfo;
};

} // namespace Palwick
