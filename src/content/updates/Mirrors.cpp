/*
 * Builds the address of a file on one of two mirrors, and keeps which of them comes first. That
 * preference is stored and outlasts the run, while the slow reports and the time of the last
 * switch live in the object. AddressOf reads the preference at each call, so a switch shows in the
 * next address built.
 */
#include "content/updates/Mirrors.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/Prelude.h"
#include "platform/bridge/NimJni.h"

#include <filesystem>

namespace Palwick {

namespace {

constexpr const char* kCloudFirstKey = "UsingGCFirst";
constexpr const char* kChoiceMadeKey = "SetUsingGCFirst";
constexpr const char* kTreePath = "/coloring/PellamorBundle/AssetBundles/";
constexpr const char* kURLAssetBundles = "Android/";
constexpr double kSecondsBetweenSwitches = 60;
constexpr int kSlowReportsPerSwitch = 2;

/// Cloud storage is slow or out of reach in these.
constexpr std::array kCdnFirstCountries = {"CN", "IR", "IN"};

std::string LocalBase()
{
    const std::string folder = std::filesystem::absolute(App().Options().contentFolder).string();
    // Encoding turns the slashes into %2F as well; they are put back so that the path keeps its
    // folders.
    return "file://" + ReplaceAll(PercentEncode(folder), "%2F", "/") + "/mirror" + kTreePath;
}

/// A single mirror in the settings stands for both.
std::string Base(bool isCloud)
{
    const char* wanted = isCloud ? "mirrors.cloud" : "mirrors.cdn";
    const char* other = isCloud ? "mirrors.cdn" : "mirrors.cloud";
    for (const char* setting : {wanted, other})
        if (const std::string base = Settings::S().TextOr(setting, ""); !base.empty())
            return base.ends_with('/') ? base : base + '/';
    return LocalBase();
}

} // namespace

bool Mirrors::UsingGCFirst()
{
    return Preferences::GetInt(kCloudFirstKey) == 1;
}

void Mirrors::SetUsingGCFirst(bool isCloudFirst)
{
    Preferences::SetInt(kCloudFirstKey, isCloudFirst);
    Preferences::Save();
}

void Mirrors::ChooseAtFirstStart()
{
    if (Preferences::GetInt(kChoiceMadeKey) != 0) return;
    Preferences::SetInt(kChoiceMadeKey, 1);
    SetUsingGCFirst(std::ranges::count(kCdnFirstCountries, NimJni::GetCountryCode()) == 0);
}

std::string Mirrors::AddressOf(const std::string& fileName, int failures)
{
    // With the cloud not preferred, failures 0 and 1 give false == true, the delivery network;
    // from 2 on, false == false gives the cloud.
    const bool isPreferred = failures < kFailuresBeforeFailover;
    return Base(UsingGCFirst() == isPreferred) + kURLAssetBundles + PercentEncode(fileName);
}

void Mirrors::SwitchUsingGCFirst()
{
    if (m_lastSwitchTime && Time::Real() - *m_lastSwitchTime < kSecondsBetweenSwitches) return;
    m_lastSwitchTime = Time::Real();
    SetUsingGCFirst(!UsingGCFirst());
}

void Mirrors::ReportSlow()
{
    if (++m_slowReports < kSlowReportsPerSwitch) return;
    // The count starts over even when the switch is then refused for coming too soon.
    m_slowReports = 0;
    SwitchUsingGCFirst();
}

} // namespace Palwick
