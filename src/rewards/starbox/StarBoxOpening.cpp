/*
 * Pays a full star box and then presents it, in two separate calls so that a caller can animate in
 * between.
 */
#include "rewards/starbox/StarBoxOpening.h"

#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

void AnnounceStars(bool /*cancelled*/, const Args& /*outData*/)
{
    EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox);
}

} // namespace

bool TryOpenStarBox()
{
    if (StarBoxes::starNewCount.Get() < StarBoxes::GetStarBoxOpenStar()) {
        UIManager::S().ShowPopup(eUIPopupClassName::StarBoxDisplay);
        return false;
    }
    DataManager& data = DataManager::S();
    // The balances are recorded before the payment, because the reward popup counts up from them.
    data.SetHistoryGameData();
    data.ClearAwardGameData();
    StarBoxes::OpenStarNewBox();
    return true;
}

void PresentStarBox(Ref<Node> chest)
{
    UIManager::S().ShowPopup(eUIPopupClassName::StarBoxReward, {chest}, AnnounceStars, InputBlock());
}

} // namespace Palwick
