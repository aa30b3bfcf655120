/*
 * Decides which reminders to set, for when and with which text, from the given situation alone.
 * Idle places a single reminder within waking hours, while Noon and Night each fill a Plan for one
 * time of day. In a Plan, today's reminder depends on the player's state, and weekends and first
 * working days are added from tomorrow on. The order matters in Night, where a day taken by the
 * sign-in reminder is passed over by what is added later.
 */
#include "daily/reminders/ReminderSchedule.h"

#include <fmt/format.h>

namespace Palwick::ReminderSchedule {

namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr int kIdleDelay = 300;
constexpr int kMorningHour = 8;
constexpr int kEveningHour = 20;

/// Reminders at one time of day.
struct Plan {
    DateTime On(const Date& day) const { return {day, hour, minute}; }
    bool IsStillAhead() const { return situation.now < On(Today()); }
    Date Today() const { return situation.now.date; }

    void Add(int id, const Date& day, std::string term)
    {
        // An empty takenDay differs from every day, so nothing is skipped until one is set.
        if (day != takenDay) reminders.push_back({id, On(day), std::move(term)});
    }

    void AddWeekends(int firstId, int weekday, const std::array<int, kWeekendCount>& texts)
    {
        // Gives 1 to 7 days ahead, never today: from a Wednesday to Saturday (6 - 3 + 6) % 7 + 1 =
        // 3, and from a Sunday to Sunday 7. The 6 keeps the left side of % from going negative.
        const Date next = Today().AddDays((weekday - Today().DayOfWeek() + 6) % 7 + 1);
        for (int week = 0; week < kWeekendCount; ++week)
            Add(firstId + week, next.AddDays(7 * week), fmt::format("SatNoonPush{}", texts[week]));
    }

    /// The first five working days from the third day of play on.
    void AddFirstDays(int firstId, const std::array<int, kWorkdayCount>& texts)
    {
        // The clock can stand before the first day of play if it has been set back.
        if (Today() < situation.firstPlayDate) return;
        Date day = situation.firstPlayDate.AddDays(2);
        for (int workday = 0; workday < kWorkdayCount; day = day.AddDays(1)) {
            if (day.DayOfWeek() == kSaturday || day.DayOfWeek() == kSunday) continue;
            // Past working days are counted but not added, so each keeps its own id and text. With
            // a first play on Thursday the count starts on Monday; on Tuesday, Wednesday to Friday
            // are added as 2, 3 and 4.
            if (day > Today()) Add(firstId + workday, day, fmt::format("DailyNightPush{}", texts[workday]));
            ++workday;
        }
    }

    // A reference, so the situation has to outlive the plan.
    const Situation& situation;
    int hour;
    int minute;
    /// A day that has its reminder already.
    std::optional<Date> takenDay;
    std::vector<Reminder> reminders;
};

// Adds at most one reminder, the first that fits. On the first day, signing in comes before the
// gold, and a player who has signed in and opened more than one picture falls through to the
// goals.
void AddTonight(Plan& plan)
{
    const Situation& situation = plan.situation;
    const bool isFirstDay = plan.Today() == situation.firstPlayDate;
    if (isFirstDay && !situation.hasSignedInToday)
        plan.Add(kFirstSignIn, plan.Today(), "DailySignPush2");
    else if (isFirstDay && situation.picturesOpened <= 1)
        plan.Add(kFirstDayGold, plan.Today(), "DailyNightPush22");
    else if (situation.isGoalRewardWaiting)
        plan.Add(kNightGoals, plan.Today(), "DailyTaskPush");
}

} // namespace

// Five minutes from now, moved to 8:00 if that falls in the night. 19:58 becomes 20:03 and so 8:00
// tomorrow; 23:57 becomes 0:02, whose date is already the next one, and so 8:00 on that date.
Reminder Idle(const DateTime& now)
{
    DateTime time = now.AddSeconds(kIdleDelay);
    if (time.hour < kMorningHour) time = {time.date, kMorningHour};
    if (time.hour * 60 + time.minute > kEveningHour * 60) time = {time.date.AddDays(1), kMorningHour};
    return {kIdle, time, "DailyNightPush10", false};
}

std::vector<Reminder> Noon(const Situation& situation)
{
    Plan plan{situation, 12, 10};
    if (situation.isGoalRewardWaiting && plan.IsStillAhead()) plan.Add(kNoonGoals, plan.Today(), "DailyTaskPush");
    plan.AddWeekends(kSundays, kSunday, {4, 3, 2, 1});
    plan.AddFirstDays(kNoonWorkdays, {1, 6, 16, 17, 18});
    return plan.reminders;
}

std::vector<Reminder> Night(const Situation& situation)
{
    Plan plan{situation, 19, 50};
    const DateTime lastCall{plan.Today(), 21, 30};
    // Added directly, since Add would put it at the plan's 19:50 instead of 21:30.
    if (situation.wantsChallenge && situation.now < lastCall)
        plan.reminders.push_back({kChallenge, lastCall, "IdlePush2", false});
    if (plan.IsStillAhead()) AddTonight(plan);
    // Tomorrow's sign-in is worth a reminder while a streak is running: 0 has nothing to keep up,
    // and 7 has completed the seven days.
    if (situation.signInStreak >= 1 && situation.signInStreak <= 6) {
        plan.Add(kNextSignIn, plan.Today().AddDays(1), "DailySignPush1");
        // Set after the sign-in reminder, which Add would otherwise refuse, and before the
        // weekends and first days, which must leave tomorrow alone.
        plan.takenDay = plan.Today().AddDays(1);
    }
    plan.AddWeekends(kSaturdays, kSaturday, {1, 2, 3, 4});
    plan.AddFirstDays(kNightWorkdays, {5, 8, 9, 12, 13});
    return plan.reminders;
}

} // namespace Palwick::ReminderSchedule
