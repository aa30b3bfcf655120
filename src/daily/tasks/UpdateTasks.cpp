/*
 * Finds out whether a newer build is running, offers the player a newer version, and shows a bonus
 * after an upgrade. The stored version code tells that there was an upgrade, and the stored
 * version text tells from where. FinishUpgrade overwrites that text, so it has to come after
 * GetIsUpgradeFromVersion, as it does in TasksMgr::StartTasks.
 */
#include "daily/tasks/UpdateTasks.h"

#include "engine/core/Settings.h"
#include "engine/native/Native.h"
#include "framework/config/RynGameConfig.h"
#include "framework/util/Utils.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

constexpr std::string_view kLastVersionCode = "LastVersionCode";
constexpr std::string_view kLastVersion = "LastVersion";
constexpr std::string_view kHasUpdateBonus = "HasUpdateBonus";
constexpr StoredText kFeedsLastVersion{"ZP_ZP_CARD_PICK_LAST_APP_VERSION", Storage::Direct};
/// What a player from before versions were noted is taken to have run.
constexpr const char* kFunctionDefaultVersion = "1.0.0";

bool IsOlder(std::string_view version, std::string_view than)
{
    return Utils::ConvertVersionStringToNumber(version) < Utils::ConvertVersionStringToNumber(than);
}

// With nothing noted, a player with wins counts as coming from 1.0.0, and one without as new to
// the present version.
std::string PreviousVersion()
{
    std::string noted = TaskSettings::Public().GetString(kLastVersion);
    if (!noted.empty()) return noted;
    return DataManager::totalWinCount.Get() > 0 ? kFunctionDefaultVersion : NimJni::GetAppVersion();
}

void OpenStorePage()
{
    const std::string store = Settings::S().TextOr("addresses.store", "https://store.example");
    Native::S().OpenLink(store + "/store/apps/details?id=com.quennic.pellamor.varnu");
}

} // namespace

std::optional<std::string> GetIsUpgradeFromVersion()
{
    const TaskSettings shared = TaskSettings::Public();
    const int lastCode = shared.GetInt(kLastVersionCode, -1);
    if (lastCode >= NimJni::GetAppVersionCode()) return {};
    // Stored before the answer is worked out, so asking again under the same version code gives
    // nothing.
    shared.SetInt(kLastVersionCode, NimJni::GetAppVersionCode());

    std::string previous = PreviousVersion();
    if (lastCode != -1) return previous;
    // A new install gets no upgrade reported, and StartTasks then skips FinishUpgrade, so its
    // version has to be noted here. In version 2.3.0 with nothing noted, a player with wins gets
    // "1.0.0" back and one without gets nothing.
    shared.SetString(kLastVersion, previous);
    kFeedsLastVersion.Set(previous);
    return IsOlder(previous, NimJni::GetAppVersion()) ? std::optional(previous) : std::nullopt;
}

void FinishUpgrade()
{
    TaskSettings::Public().SetString(kLastVersion, NimJni::GetAppVersion());
}

void TaskUpdateChecker::CheckUpdate(Action finished)
{
    m_closeCallback = std::move(finished);
    const RynGameConfig& config = RynGameConfig::Current();
    const std::string version = NimJni::GetAppVersion();
    // The exchange stands first, so the first call uses up the check even when GetISAuditedVersion
    // then rules the offer out.
    const bool isDue = std::exchange(m_needCheckUpdate, false) && !config.GetISAuditedVersion();
    if (!isDue || !IsOlder(version, config.GetCurrentVersion())) return CloseUpdatePopup();

    // Version 1.2.0 is forced when the minimum is 1.3.0, but not when it is 1.2.0, as equal
    // versions are not older.
    const bool isForced = IsOlder(version, config.GetForceUpdateMinVersion());
    ShowPopup(eUIPopupClassName::NewUpdate, {config.GetUpdateBonusNextVersion(), isForced, Action(&OpenStorePage)},
        {this, &TaskUpdateChecker::CloseUpdatePopup});
}

TaskUpdateBonus::TaskUpdateBonus()
    : BasicTaskCreator({.taskId = eTaskID::UpdateBonus,
          .taskName = "UpdateBonus",
          .taskAppLaunchGroup = eTaskAppLaunchGroup::UpdateBonus,
          .taskAppLaunchPriority = eTaskAppLaunchPriority::UpdateBonus,
          .isAppLaunchForceToShow = true})
{}

void TaskUpdateBonus::OnVersionUpgrade(const std::string&)
{
    Settings().SetBool(kHasUpdateBonus, true, false);
}

bool TaskUpdateBonus::HasBackToHomeNotificationUI() const
{
    return Settings().GetBool(kHasUpdateBonus);
}

void TaskUpdateBonus::ShowBackToHomeNotificationUI(const Action& finished)
{
    // Cleared before the pop-up opens. Launch and homecoming both lead here, so whichever comes
    // first shows the bonus, and the other finds none until the next upgrade.
    Settings().SetBool(kHasUpdateBonus, false, false);
    ShowPopup(eUIPopupClassName::UpdateBonus, {RynGameConfig::Current().GetUpdateBonusThisVersion()}, finished);
}

} // namespace Palwick
