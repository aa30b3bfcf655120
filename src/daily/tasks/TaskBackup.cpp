/*
 * Sends the backed-up preferences to the cloud under the device's attribution id, if the player's
 * setting allows it. The outcome arrives later as an event, and is told only to a tester.
 */
#include "daily/tasks/TaskBackup.h"

#include "framework/storage/PlayerPrefsMgr.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SDKAdjust.h"

namespace Palwick {

namespace {

void TellTester(const std::string& message)
{
    if (NimJni::IsTestOn("TestBackup")) NimJni::Toast(message);
}

} // namespace

void TaskBackup::BackupWithDeviceID()
{
    if (!Settings().GetBool("IsSelectedSave")) return;
    const std::string deviceId = SDKAdjust::AdjustGetAdid();
    if (deviceId.empty()) return AdjustLogin();
    const std::string backup = PlayerPrefsMgr::Backup();
    if (backup.empty()) return TellTester("Device Cloud backup data is null.");

    // Listens before pushing, so that even an immediate answer is heard.
    KelCloud::S().eventPushDeviceData.AddOnce({this, &TaskBackup::OnPushed});
    // Stored before the outcome is known, so it names the last attempt.
    Settings().SetString("CachedDeviceId", deviceId, false);
    KelCloud::PushDeviceData(deviceId, backup);
}

void TaskBackup::OnPushed(const KelCloud::CloudData& result)
{
    // One answer ends the listening; the next backup registers again.
    KelCloud::S().eventPushDeviceData.Remove({this, &TaskBackup::OnPushed});
    TellTester(result.IsSucceed() ? "Device Cloud backup finished."
                                  : "Device Cloud backup error: " + std::to_string(result.errorCode));
}

} // namespace Palwick
