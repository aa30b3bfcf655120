/*
 * Keeps two stored values for each reminder id, a status and a firing time, so that the reminder
 * can be reported once its time has passed. Setting a time makes the record pending, cancelling
 * closes it, and the retain check reads both before it closes the record and reports. The rest
 * prepares texts and passes requests on.
 */
#include "daily/reminders/RynPush.h"

#include "daily/tasks/TasksMgr.h"
#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "platform/bridge/NimJni.h"

namespace Palwick {

namespace {

constexpr double kRetainWindow = 3600;

/// 0 while the reminder is pending.
std::string StatusKey(int pushId)
{
    return fmt::format("RynPush_AwakenStatus{}", pushId);
}

std::string TimeKey(int pushId)
{
    return fmt::format("RynPush_AwakenTime{}", pushId);
}

} // namespace

void RynPush::SetAwakenPushTime(int pushId, double pushTimeUnix)
{
    TaskSettings::Raw().SetInt(StatusKey(pushId), 0, false);
    TaskSettings::Raw().SetString(TimeKey(pushId), fmt::format("{:.0f}", pushTimeUnix), false);
}

void RynPush::CancelAwakenPush(int pushId)
{
    TaskSettings::Raw().SetInt(StatusKey(pushId), 1, false);
}

bool RynPush::CheckRetain(int pushId, KelSta::NoticeType type, double nowUnix)
{
    if (nowUnix < 1) nowUnix = std::floor(Calendar::UnixNow());
    const std::optional<double> firingTime = ParseDouble(TaskSettings::Raw().GetString(TimeKey(pushId)));
    // A closed record, an unreadable time or a time that is not yet past leaves everything as it
    // is.
    if (TaskSettings::Raw().GetInt(StatusKey(pushId)) != 0 || !firingTime || *firingTime >= nowUnix) return false;
    // Closed before the report, so a second check returns false until a new time is set.
    CancelAwakenPush(pushId);
    // A reminder of 10000 checked at 13599 passes 13599 on; at 13600 the hour is over and it
    // passes 0.
    KelSta::ClientPushAwoke(type, *firingTime, IsRetain(nowUnix, *firingTime) ? nowUnix : 0);
    return true;
}

bool RynPush::IsRetain(double nowstamp, double timestamp)
{
    return timestamp < nowstamp && nowstamp < timestamp + kRetainWindow;
}

std::string RynPush::FormatPushStr(std::string_view text)
{
    return ReplaceAll(text, "#BundleName#", Term("BundleDisplayName"));
}

void RynPush::RefreshNotification()
{
    TasksMgr::S().OnRefreshPush();
}

void RynPush::DoNotificationAuthorization()
{
    NimJni::SetIsPausedByApp(true);
    NimJni::DoNotificationAuthorization();
}

} // namespace Palwick
