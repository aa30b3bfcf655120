/*
 * Writes the device's data to a local file and sends the outcome to the game as a message, which
 * Replies delivers in a later frame.
 */
#include "desktop/services/CloudBackup.h"

#include "engine/storage/Files.h"

namespace Desktop {

namespace {

Json Store(const std::string& deviceId, const std::string& data)
{
    try {
        Files::Write(Files::DataPath("backup.json"), Json::MakeObject({{"deviceId", deviceId}, {"data", data}}).Text());
        return Json::MakeObject({{"errcode", 0}});
    } catch (const StorageError& error) {
        // A failed write becomes a reply with errcode 1 and the reason, so the game hears of it
        // instead of the call throwing.
        return Json::MakeObject({{"errcode", 1}, {"err", error.what()}});
    }
}

} // namespace

void AnswerCloudBackup(MethodTable& methods, Replies& replies)
{
    methods.Accept(Classes::kCloud, {"start"});
    methods.Add(Classes::kCloud, "pushDeviceData", [&replies](const Arguments& arguments) {
        replies.Send("onCloudPushDeviceData", Store(arguments.Text(0), arguments.Text(1)).Text());
    });
}

} // namespace Desktop
