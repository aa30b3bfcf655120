#pragma once

#include "daily/tasks/TasksMgr.h"
#include "platform/services/KelCloud.h"

namespace Palwick {

/// Sends the backed-up preferences to the cloud under the device's attribution id, for a player who has chosen that.
/// Nothing offers the choice, so the manager has no such task.
class TaskBackup : public BasicTaskCreator<TaskBackup> {
public:
    TaskBackup() : BasicTaskCreator({eTaskID::TaskBackup, "Backup"}) {}

    void BackupWithDeviceID();
    /// Notes that a backup wants a device id, which the attribution service has not given yet.
    void AdjustLogin() { m_isAdjustLogin = true; }
    bool IsAdjustLogin() const { return m_isAdjustLogin; }
    /// The id of the last backup.
    std::string CachedDeviceId() const { return Settings().GetString("CachedDeviceId"); }

private:
    void OnPushed(const KelCloud::CloudData& result);

    bool m_isAdjustLogin = false;
};

} // namespace Palwick
