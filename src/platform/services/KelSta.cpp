/*
 * Keeps the app id, version and A/B version on this side and passes the start calls on to the
 * plugin. The A/B queries read the parts last split by SetABVersionByCloud.
 */
#include "platform/services/KelSta.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

using namespace Engine;

void KelSta::Start(std::string_view appId)
{
    S().sAppId = appId;
    KelSta_Android::Start(appId);
}

void KelSta::Start(std::string_view appId, std::string_view deviceId, std::string_view abtest, std::string_view version,
    std::string_view extra)
{
    S().sAppId = appId;
    S().sAppVersion = version;
    SetABVersionByCloud(abtest);
    KelSta_Android::Start(appId, deviceId, abtest, version, extra);
}

void KelSta::SetABVersionByCloud(std::string_view abversion)
{
    S().sABVersion = abversion;
    S().sABVersionParts = Split(abversion, '.');
}

bool KelSta::IsABVersionOn(int index)
{
    const std::vector<std::string>& parts = S().sABVersionParts;
    // The index counts from the version numbers: in "1.0.0.1.0" index 3 is on and index 4 is off.
    // An index outside the parts is off.
    return index >= 0 && index < std::ssize(parts) && parts[index] == "1";
}

std::string KelSta::GetAppVersionOfABVersion()
{
    const std::vector<std::string>& parts = S().sABVersionParts;
    return parts.size() < 3 ? "" : fmt::format("{}.{}.{}", parts[0], parts[1], parts[2]);
}

std::string KelSta::GetCountryCode()
{
    return ToLower(KelSta_Android::GetCountryCode());
}
