/*
 * Gives the tasks a common way to open a pop-up unasked, and the questions about the game's state
 * that they ask before doing so.
 */
#include "daily/tasks/BaseTask.h"

#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

void BaseTask::ShowPopup(eUIPopupClassName number, const Args& inData, const Action& finished)
{
    UIManager::S().ShowUnaskedPopup(number, inData, {this, [finished](bool, const Args&) { finished(); }});
}

bool BaseTask::IsPopupOpen(eUIPopupClassName number)
{
    if (!UIManager::Exists()) return false;
    const Ref<Popup> popup = UIManager::S().GetPopup(number);
    // A pop-up that is still queued counts as open, so a task also gives way to one about to
    // appear.
    return (popup && popup->IsOpen()) || UIManager::S().IsUnaskedPopupWaiting(number);
}

bool BaseTask::IsPictureOpen()
{
    return GameManager::Exists() && GameManager::S().ActiveLevelInfo();
}

bool BaseTask::IsGoalRewardWaiting()
{
    const DataManager* data = DataManager::Find();
    return data && (data->HasTaskNewFinishUnCalim() || data->HasTaskNewBoxFinishUnCalim());
}

} // namespace Palwick
