#include "daily/tasks/BaseTask.h"

#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

void BaseTask::ShowPopup(eUIPopupClassName number, const Args& inData, const Action& finished)
{
    // One that closes as it shows has called back by the time that it turns out not to be open.
    const auto pending = std::make_shared<Action>(finished);
    const auto closed = [pending](bool, const Args&) { std::exchange(*pending, nullptr)(); };
    if (!UIManager::S().ShowPopup(number, inData, {this, closed})) closed(true, {});
}

bool BaseTask::IsPopupOpen(eUIPopupClassName number)
{
    const Ref<Popup> popup = UIManager::Exists() ? UIManager::S().GetPopup(number) : nullptr;
    return popup && popup->IsOpen();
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
