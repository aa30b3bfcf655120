/*
 * Pays coins for a watched video by way of a congratulation message. Congratulate runs first, as
 * `pay`, and hangs the payment on the message's node; then `ended` closes the shop. Closing the
 * message settles the payment and sends the coins flying. These steps are free functions, so they
 * work without the shop.
 */
#include "platform/ads/popups/CoinShopPopup.h"

#include "framework/events/EventSystem.h"
#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "rewards/offers/PendingPayment.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr int kPlacement = 26;
constexpr int kCoins = 100;

void PayCoins()
{
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, kCoins, true);
}

void FlyCoins()
{
    EventSystem::S().Send(eUICommonMessage::PlayAddCoinAction, {kCoins});
}

void OnCongratulationClosed(bool /*cancelled*/, const Args& /*outData*/)
{
    PendingPayment::SettleOn(UIManager::S().GetPopup(eUIPopupClassName::Common)->GetNode());
    FlyCoins();
}

void Congratulate()
{
    // RewardedVideo adds the daily progress before it calls `pay`, so the refresh already finds
    // the new value.
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
    const Ref<Popup> message =
        UIManager::S().ShowPopup(eUIPopupClassName::Common, {"", "", kCoins}, OnCongratulationClosed);
    if (message) {
        // OnCongratulationClosed settles what is on this node, so the payment must hang here and
        // nowhere else.
        message->GetNode().Add<PendingPayment>(PayCoins);
    } else {
        // Another message has the pop-up.
        PayCoins();
        // No message means no closing to wait for, so both halves happen now.
        FlyCoins();
    }
}

} // namespace

View CoinShopPopup::Layout()
{
    // clang-format off
    return Dialog(Term("CoinShop"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Prize(Motif("coin", IconSize::Hero)),
            Body(Term("CoinShopWords")),
            VideoButton(Gain(kCoins)).Named("ButtonWatchVideo").OnClick(this, &CoinShopPopup::OnClickWatchVideo)));
    // clang-format on
}

void CoinShopPopup::OnClickWatchVideo()
{
    RewardedVideo{.adId = kPlacement, .pay = Congratulate, .ended = {this, &CoinShopPopup::OnVideoEnded}}.Show();
}

void CoinShopPopup::OnVideoEnded(bool isWatched)
{
    if (isWatched) Close(false);
}

} // namespace Palwick
