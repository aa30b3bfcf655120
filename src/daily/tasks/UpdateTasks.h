#pragma once

#include "daily/tasks/TasksMgr.h"

namespace Palwick {

/// The version that ran last, if this one is newer. Each upgrade is reported once.
std::optional<std::string> GetIsUpgradeFromVersion();
/// Notes this version as the one that the next upgrade comes from.
void FinishUpgrade();

/// Offers a newer version, at most once a run.
class TaskUpdateChecker : public BasicTaskCreator<TaskUpdateChecker> {
public:
    TaskUpdateChecker() : BasicTaskCreator({eTaskID::UpdateChecker, "UpdateChecker"}) {}

    /// `finished` runs when the offer closes, or at once when there is none.
    void CheckUpdate(Action finished);
    void CloseUpdatePopup() { std::exchange(m_closeCallback, nullptr)(); }

private:
    Action m_closeCallback;
    bool m_needCheckUpdate = true;
};

/// Thanks the player for an upgrade with coins, once.
class TaskUpdateBonus : public BasicTaskCreator<TaskUpdateBonus> {
public:
    TaskUpdateBonus();

    void OnVersionUpgrade(const std::string& oldVersion) override;
    bool HasAppLaunchNotificationUI() const override { return HasBackToHomeNotificationUI(); }
    void ShowAppLaunchNotificationUI(const Action& finished) override { ShowBackToHomeNotificationUI(finished); }
    bool HasBackToHomeNotificationUI() const override;
    void ShowBackToHomeNotificationUI(const Action& finished) override;
};

} // namespace Palwick
