#pragma once

#include "engine/core/Calendar.h"
#include "framework/Prelude.h"

/// When the player is reminded of the game, and of what: plain functions of the date and of how matters stand.
namespace Palwick::ReminderSchedule {

inline constexpr int kIdle = 11200;
inline constexpr int kChallenge = 11100;
inline constexpr int kFirstSignIn = 11300;
inline constexpr int kNextSignIn = 11301;
inline constexpr int kFirstDayGold = 11302;
inline constexpr int kNoonGoals = 11400;
inline constexpr int kNightGoals = 11401;
/// The first ids of four weekends, and of five working days.
inline constexpr int kSundays = 11700;
inline constexpr int kSaturdays = 11770;
inline constexpr int kNoonWorkdays = 11500;
inline constexpr int kNightWorkdays = 11550;
inline constexpr int kWeekendCount = 4;
inline constexpr int kWorkdayCount = 5;

struct Reminder {
    int id = 0;
    DateTime time;
    std::string term;
    /// Up to half an hour is added at random, so that reminders do not come like clockwork.
    bool isSpread = true;
};

struct Situation {
    DateTime now;
    Date firstPlayDate;
    bool isGoalRewardWaiting = false;
    /// The player asked for this reminder, and has not opened a challenge today.
    bool wantsChallenge = false;
    bool hasSignedInToday = false;
    int signInStreak = 0;
    int picturesOpened = 0;
};

/// Five minutes after leaving a picture, but only by day.
Reminder Idle(const DateTime& now);
std::vector<Reminder> Noon(const Situation& situation);
std::vector<Reminder> Night(const Situation& situation);

} // namespace Palwick::ReminderSchedule
