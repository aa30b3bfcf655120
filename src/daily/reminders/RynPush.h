#pragma once

#include "framework/storage/Stored.h"
#include "platform/services/KelSta.h"

namespace Palwick {

/// The reminders' switches, each on when it is 1, and the record of which reminder is due when.
class RynPush {
public:
    static constexpr StoredInt basePushIsOpen{"RynPush_BashPushOpen", 1};
    static constexpr StoredInt rewardPushIsOpen{"RynPush_RewardPushOpen", 1};
    static constexpr StoredInt commonPushIsOpen{"RynPush_CommonPushOpen", 1};
    static constexpr StoredInt challengePushIsOpen{"RynPush_challengePushIsOpen", 0};
    static constexpr bool GetSystemPushIsOpen() { return true; }

    static void SetAwakenPushTime(int pushId, double pushTimeUnix);
    static void CancelAwakenPush(int pushId);
    /// Reports, once, that the reminder has fired, and whether the player came back within the hour.
    static bool CheckRetain(int pushId, KelSta::NoticeType type, double nowUnix = 0);
    static bool IsRetain(double nowstamp, double timestamp);

    /// Puts the game's name in for "#BundleName#".
    static std::string FormatPushStr(std::string_view text);

    static void RefreshNotification();
    static void DoNotificationAuthorization();
};

} // namespace Palwick
