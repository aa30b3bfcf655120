/*
 * Connects the planned reminders to the phone's notifications. Each task lists the ids it owns;
 * leaving the app cancels these and sets a new plan, and coming back checks which of them have
 * fired. When and what to remind of is decided in ReminderSchedule, from a snapshot of the
 * player's state. The idle task differs: it also cancels on return and remembers the day on which
 * it last planned.
 */
#include "daily/reminders/PushTasks.h"

#include "content/catalogue/LevelManager.h"
#include "daily/reminders/RynPush.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "framework/util/Utils.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"

namespace Palwick {

using namespace ReminderSchedule;
using Notice = KelSta::NoticeType;

namespace {

constexpr std::string_view kIdleTimeStamp = "QV_TASK_IDEL_PUSH_PAUSE_TIME_STAMP";
constexpr std::string_view kIdleDate = "QV_TASK_IDEL_PUSH_DATE_TIME";
// Half an hour, in seconds, over which spread reminders are scattered.
constexpr int kSpreadSeconds = 1800;
constexpr int kShortestIdleGap = 2;

double UnixNow()
{
    return Utils::ConvertToUnixTimestamp(Calendar::Now());
}

} // namespace

void PushTask::CheckRetains() const
{
    for (const IdRange& range : m_ids)
        for (int id = range.first; id < range.first + range.count; ++id)
            RynPush::CheckRetain(id, range.type, UnixNow());
}

void PushTask::CancelAll() const
{
    for (const IdRange& range : m_ids) {
        for (int id = range.first; id < range.first + range.count; ++id) {
            NimJni::CancelNotification(id);
            RynPush::CancelAwakenPush(id);
        }
    }
}

// Stores the firing time as a timestamp with RynPush but gives NimJni a delay from now. At 11:00,
// a 12:10 reminder with a spread of 600 is due in 4200 + 600 = 4800 seconds.
void PushTask::Schedule(const std::vector<Reminder>& reminders)
{
    for (const Reminder& reminder : reminders) {
        const int spread = reminder.isSpread ? Random::S().Range(0, kSpreadSeconds + 1) : 0;
        const double firingTime = Utils::ConvertToUnixTimestamp(reminder.time.AddSeconds(spread));
        // The streak is written into the text now, so the reminder shows the count as it was when
        // the player left.
        const std::string streak = std::to_string(DataManager::GetSevenDayCheckInDays());
        const std::string body = ReplaceAll(RynPush::FormatPushStr(Term(reminder.term)), "#SignedDay#", streak);
        RynPush::SetAwakenPushTime(reminder.id, firingTime);
        NimJni::SetNotification(body, "", TruncateToInt(firingTime - UnixNow()), reminder.id);
    }
}

Situation PushTask::CurrentSituation()
{
    return {
        .now = Calendar::Now(),
        .firstPlayDate = DataManager::FirstPlayDate(),
        .isGoalRewardWaiting = IsGoalRewardWaiting(),
        .wantsChallenge = RynPush::challengePushIsOpen.Get() == 1 && !ChallengeList::challengeNewTodayEnter.IsOn(),
        .hasSignedInToday = DataManager::IsSevenDayTodayCheckIn(),
        .signInStreak = DataManager::GetSevenDayCheckInDays(),
        .picturesOpened = LevelManager::S().EnterLibraryLevelCount(),
    };
}

bool PushTask::AreCommonPushesOn()
{
    return RynPush::basePushIsOpen.Get() == 1 && RynPush::commonPushIsOpen.Get() == 1;
}

TaskIdleNewPush::TaskIdleNewPush() : PushTask({eTaskID::TaskIdlePush, "IdlePush"}, {{Notice::Wakeup, PushId()}}) {}

// The check comes before the cancelling, which drops the awaken pushes of the same ids.
void TaskIdleNewPush::OnStart()
{
    CheckRetains();
    CancelAll();
}

void TaskIdleNewPush::OnEnterForeground()
{
    // A pause that the app caused itself doesn't count as leaving or returning, so the reminder is
    // neither cancelled here nor planned on the way out.
    if (!NimJni::IsPausedByApp()) OnStart();
}

void TaskIdleNewPush::OnEnterBackground()
{
    if (!NimJni::IsPausedByApp()) UpdatePush();
}

// Doesn't plan anything, unlike the other tasks: a refresh can take this reminder away but not set
// it.
void TaskIdleNewPush::OnRefreshPush()
{
    if (!AreCommonPushesOn()) CancelAll();
}

// Plans one reminder if a picture is open and none was planned today.
void TaskIdleNewPush::UpdatePush()
{
    const std::string today = Calendar::Today().Text();
    if (!AreCommonPushesOn() || !IsPictureOpen()) return;
    if (UnixNow() - Settings().GetInt(kIdleTimeStamp) < kShortestIdleGap || Settings().GetString(kIdleDate) == today)
        return;
    // The day is used up by planning, not by firing. A player who returns within minutes cancels
    // the reminder, and leaving again on the same day sets no new one.
    Settings().SetString(kIdleDate, today);
    Settings().SetInt(kIdleTimeStamp, TruncateToInt(UnixNow()), false);
    Schedule({Idle(Calendar::Now())});
}

// The ranges have to cover each id that Noon can give out, since an id outside them would be
// neither cancelled nor checked.
TaskNoonNewPush::TaskNoonNewPush()
    : PushTask({eTaskID::TaskNoonPush, "NoonPush"},
          {
              {Notice::DailyTask, GetDailyTaskPushId()},
              {Notice::SaturdayNoon, GetSundayPushId(0), kWeekendCount},
              {Notice::NextDayNoon, GetWorkdayPushId(0), kWorkdayCount},
          })
{}

// Cancels even when common pushes are off, so that switching them off clears what was set before.
void TaskNoonNewPush::UpdatePush()
{
    CancelAll();
    if (AreCommonPushesOn()) Schedule(Noon(CurrentSituation()));
}

// Covers the ids that Night can give out, under the same rule as the noon task.
TaskNightNewPush::TaskNightNewPush()
    : PushTask({eTaskID::TaskNightPush, "NightPush"},
          {
              {Notice::DailyChallenge, GetDailyChallengePushId()},
              {Notice::DailyReward, GetFirstSevenDaySignPushId()},
              {Notice::DailyReward, GetAddupSevenDaySignPushId()},
              {Notice::DailyReward, GetFirstDayGiveGoldPushId()},
              {Notice::DailyReward, GetDailyTaskPushId()},
              {Notice::SaturdayNoon, GetSaturdayPushId(0), kWeekendCount},
              {Notice::NextDayNoon, GetWorkdayPushId(0), kWorkdayCount},
          })
{}

void TaskNightNewPush::UpdatePush()
{
    // Clears the old plan first; a reminder that no longer applies isn't in the new one and so
    // wouldn't be overwritten.
    CancelAll();
    Schedule(Night(CurrentSituation()));
}

} // namespace Palwick
