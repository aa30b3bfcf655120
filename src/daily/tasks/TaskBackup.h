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
    /// The id of the last backup.
    std::string CachedDeviceId() const { return Settings().GetString("CachedDeviceId"); }

private:
    void OnPushed(const KelCloud::CloudData& result);
};

} // namespace Palwick
