/*
 * Turns the cloud plugin's JSON replies into typed results. Start connects one handler to each
 * messenger event; a handler parses its text and raises the matching event of the service.
 * ReadResponse supplies the code and error that all the results share.
 */
#include "platform/services/KelCloud.h"

#include "framework/util/JsonHelper.h"
#include "platform/messages/MipVeskMessenger.h"

using namespace Zeltor;

namespace {

KelCloud::Response ReadResponse(const Json& reply)
{
    // Code -1 makes IsSucceed false, so an unreadable reply cannot pass for a success.
    if (!reply.IsObject()) return {.errorCode = -1, .error = std::nullopt};
    return {.errorCode = JsonHelper::GetInt(reply, "errcode"), .error = reply["err"].AsString()};
}

KelCloud::CloudData ReadCloudData(const std::string& json)
{
    const Json reply = JsonHelper::ToObject(json);
    // The data stays empty if the reply has none, whatever the error code says.
    return {ReadResponse(reply), reply["data"].AsString()};
}

} // namespace

void KelCloud::Start(std::string_view appId)
{
    MessengerEvents& events = MipVeskMessenger::Events();
    // The handlers are connected before the plugin starts, so that an early reply is not lost.
    events.eventCloudAuth.AddOnce(&OnCloudAuthEvent);
    events.eventCloudPullData.AddOnce(&OnCloudPullDataEvent);
    events.eventCloudPushData.AddOnce(&OnCloudPushDataEvent);
    events.eventCloudPullDeviceData.AddOnce(&OnCloudPullDeviceDataEvent);
    events.eventCloudPushDeviceData.AddOnce(&OnCloudPushDeviceDataEvent);
    KelCloud_Android::Start(appId);
}

void KelCloud::OnCloudAuthEvent(const std::string& json)
{
    const Json reply = JsonHelper::ToObject(json);
    S().eventAuth({ReadResponse(reply), reply["userid"].AsString(), reply["token"].AsString()});
}

void KelCloud::OnCloudPullDataEvent(const std::string& json)
{
    S().eventPullData(ReadCloudData(json));
}

void KelCloud::OnCloudPushDataEvent(const std::string& json)
{
    S().eventPushData(ReadCloudData(json));
}

void KelCloud::OnCloudPullDeviceDataEvent(const std::string& json)
{
    S().eventPullDeviceData(ReadCloudData(json));
}

void KelCloud::OnCloudPushDeviceDataEvent(const std::string& json)
{
    S().eventPushDeviceData(ReadCloudData(json));
}
