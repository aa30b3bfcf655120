/*
 * Answers permission questions and turns the plugin's reply into a map of statuses. The tracking
 * permission is settled here without asking the plugin.
 */
#include "platform/services/KelPermissions.h"

#include "framework/util/JsonHelper.h"
#include "platform/messages/MipVeskMessenger.h"

using namespace Zeltor;

namespace {

/// Only another platform asks the player for this one.
constexpr std::string_view kUserTracking = "NSUserTracking";
constexpr int kUnreadableStatus = -1;

} // namespace

bool KelPermissions::HasPermission(std::string_view permission)
{
    // Tracking counts as granted, and the plugin is not called for it.
    return permission == kUserTracking || KelPermissions_Android::HasPermission(permission);
}

bool KelPermissions::ShouldRequestPermission(std::string_view permission)
{
    return permission != kUserTracking;
}

void KelPermissions::RequestPermissions(std::string_view permissions)
{
    // Connected before the request, so that a quick answer is heard.
    MipVeskMessenger::Events().eventVeskPermissionResult.AddOnce(&OnRequestPermissionsResult);
    KelPermissions_Android::RequestPermissions(permissions);
}

void KelPermissions::OnRequestPermissionsResult(const std::string& message)
{
    const Json reply = JsonHelper::ToObject(message);
    Statuses statuses;
    // The fallback of -1 differs from kGranted, so an unreadable status never counts as granted.
    for (const auto& [permission, status] : reply.Entries())
        statuses[permission] = JsonHelper::GetInt(status, kUnreadableStatus);
    S().eventResult(statuses);
}
