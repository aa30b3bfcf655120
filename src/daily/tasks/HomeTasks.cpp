/*
 * Decides when the homecoming tasks open their pop-ups. In a chain each task must show something
 * or call `finished`, or the tasks after it never get their turn. The daily goals and the sign-in
 * also act when the game returns to the foreground, except after a pause the app caused itself.
 * The sign-in follows one rule until it has been introduced and another afterwards, told apart by
 * a stored flag.
 */
#include "daily/tasks/HomeTasks.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Time.h"
#include "framework/config/RynGameConfig.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

/// Seconds away after which the goals may open by themselves.
constexpr double kLongAbsence = 60;

auto StartedLibraryPictures()
{
    return std::ranges::count_if(LevelManager::S().GetMyWorksPlayingLevelInfo(),
        [](const LevelInfoPtr& level) { return !level->configData.IsChallengeLevel(); });
}

} // namespace

bool TaskRate::HasBackToHomeNotificationUI() const
{
    return !DataManager::ratePopupCount.IsOn() && RynGameConfig::Current().GetAutoShowRate();
}

void TaskRate::ShowBackToHomeNotificationUI(const Action& finished)
{
    ShowPopup(eUIPopupClassName::Rate, {}, finished);
}

void TaskFBInvite::ShowBackToHomeNotificationUI(const Action& finished)
{
    UIManager::S().ShowFBMessageShare();
    // The turn ends at once, without waiting for the share dialog.
    finished();
}

void TaskDailyTask::OnEnterBackground()
{
    m_enterBackgroundTime = Time::Real();
}

void TaskDailyTask::OnEnterForeground()
{
    // Taking the time out makes each absence count once. Left at 100 and back at 159, nothing
    // opens; from 160 on the other conditions decide.
    const std::optional<double> left = std::exchange(m_enterBackgroundTime, std::nullopt);
    if (!left || Time::Real() - *left < kLongAbsence || NimJni::IsPausedByApp()) return;
    if (IsPictureOpen() || IsPopupOpen(eUIPopupClassName::SevenDayCheckInPopup)) return;
    if (IsGoalRewardWaiting() && DataManager::S().autoOpenDailyTaskPopup) ShowPopup(eUIPopupClassName::DailyTaskPopup);
}

void TaskDailyTask::ShowBackToHomeNotificationUI(const Action& finished)
{
    if (DataManager::GetDailyAppOpenTime() <= 1 || !IsGoalRewardWaiting() || IsPictureOpen()) return finished();
    // The flag is still false at the first homecoming that gets this far, so the goals open then
    // regardless; afterwards only while autoOpenDailyTaskPopup is set.
    if (std::exchange(m_bFirstShowHome, true) && !DataManager::S().autoOpenDailyTaskPopup) return finished();
    ShowPopup(eUIPopupClassName::DailyTaskPopup, {}, finished);
}

void TaskSevenDayCheckIn::OnEnterBackground()
{
    // Only leaving with the main screen open counts.
    if (IsPopupOpen(eUIPopupClassName::MainScreenNav)) m_bHasEnterBackground = true;
}

void TaskSevenDayCheckIn::OnEnterForeground()
{
    // The mark is taken before the pause is tested, so a pause by the app uses it up too.
    if (!std::exchange(m_bHasEnterBackground, false) || NimJni::IsPausedByApp()) return;
    if (LevelManager::checkInFirstOpen.Get() != 1 && HasOnlyFinishedTheFirstPicture()) Introduce({});
}

void TaskSevenDayCheckIn::ShowBackToHomeNotificationUI(const Action& finished)
{
    // Counted even when nothing is shown, because IsDue looks for exactly the second homecoming.
    ++m_enterHomeTimes;
    IsDue() ? Introduce(finished) : finished();
}

bool TaskSevenDayCheckIn::HasOnlyFinishedTheFirstPicture()
{
    const bool isFirstDay = DataManager::checkInFirstDay.Get() == Calendar::Today().Text();
    return isFirstDay && !IsPictureOpen() && LevelManager::S().CompletedLibraryLevelCount() == 1 &&
        LevelManager::S().EnterLibraryLevelCount() == 1;
}

bool TaskSevenDayCheckIn::IsDue() const
{
    const bool isSecondStart = DataManager::GetDailyAppOpenTime() == 2;
    // Once introduced, it is due only while today is unsigned, at the day's second start or this
    // run's second homecoming.
    if (LevelManager::checkInFirstOpen.Get() == 1)
        return !DataManager::IsSevenDayTodayCheckIn() && (isSecondStart || m_enterHomeTimes == 2);
    const int completed = LevelManager::S().CompletedLibraryLevelCount();
    return completed == 2 || (completed == 1 && StartedLibraryPictures() == 1) ||
        (isSecondStart && HasOnlyFinishedTheFirstPicture());
}

void TaskSevenDayCheckIn::Introduce(const Action& finished)
{
    // Set before the pop-up is requested, so from here on IsDue applies the reminder rule, whether
    // or not the pop-up opens.
    LevelManager::checkInFirstOpen.Set(1);
    ShowPopup(eUIPopupClassName::SevenDayCheckInPopup, {}, finished);
}

} // namespace Palwick
