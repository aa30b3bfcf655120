#pragma once

#include "daily/tasks/TaskSettings.h"
#include "framework/events/eUIPopupClassName.h"

namespace Palwick {

/// A small job that runs at fixed moments of the game's life, and may have a pop-up for a player who comes home. The
/// `TasksMgr` owns one of each for the whole run.
class BaseTask : public Object {
public:
    struct Traits {
        eTaskID taskId = eTaskID::Start;
        std::string_view taskName;
        /// It becomes active when the finished pictures, plus one, come to this.
        int taskMinLevel = 1;
        /// A launch shows at most one pop-up of each group.
        eTaskAppLaunchGroup taskAppLaunchGroup = eTaskAppLaunchGroup::UnSet;
        eTaskAppLaunchPriority taskAppLaunchPriority = eTaskAppLaunchPriority::UnSet;
        /// Stopping the launch's pop-ups leaves this one pending.
        bool isAppLaunchForceToShow = false;
        /// Higher goes first; among equals, the lower id.
        int taskBackToMapProgressPriority = 0;
        /// Finishing it only counts a finish.
        bool isRepeat = false;
        /// It hears `OnUpdateTime`.
        bool isCountDown = false;
    };

    explicit BaseTask(const Traits& traits) : traits(traits) {}

    virtual eTaskType TaskType() const { return eTaskType::Base; }

    virtual void OnVersionUpgrade(const std::string& /*oldVersion*/) {}
    virtual void OnAccept() {}
    virtual void OnStart() {}
    virtual void OnEnterBackground() {}
    virtual void OnEnterForeground() {}
    virtual void OnApplicationQuit() {}
    /// Once a second.
    virtual void OnUpdateTime() {}
    virtual void OnNewDay() {}
    /// After each finished picture.
    virtual void OnLevelUp() {}
    virtual void OnRefreshPush() {}
    virtual void DoBackToHomeInit() {}

    // `finished` is called exactly once: when the pop-up closes, or at once when there is none to show.
    virtual bool HasAppLaunchNotificationUI() const { return false; }
    virtual void ShowAppLaunchNotificationUI(const Action& finished) { finished(); }
    virtual bool HasBackToHomeNotificationUI() const { return false; }
    virtual void ShowBackToHomeNotificationUI(const Action& finished) { finished(); }

    const Traits traits;
    /// The launch's chain passes it over for now.
    bool isAppLaunchNotificationWaitingForLoad = false;

protected:
    TaskSettings Settings() const { return TaskSettings::Of(traits.taskId); }

    /// It comes by itself, so it waits while the player has a dialog open. `finished` runs once: when it closes, or at
    /// once when it cannot open, so that a chain never stalls.
    void ShowPopup(eUIPopupClassName number, const Args& inData = {}, const Action& finished = {});

    /// Open, or waiting to open by itself.
    static bool IsPopupOpen(eUIPopupClassName number);
    /// The player is in a picture.
    static bool IsPictureOpen();
    /// A daily goal, or the goals' box, can be claimed.
    static bool IsGoalRewardWaiting();
};

/// A task that is built into the game.
class BasicTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    eTaskType TaskType() const final { return eTaskType::BasicTask; }
};

} // namespace Palwick
