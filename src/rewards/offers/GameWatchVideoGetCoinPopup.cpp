/*
 * Shows the coins earned and hangs their payment on the pop-up's node as it opens. Claim settles
 * it and flies the coins, while any other way of hiding settles it in OnHiding.
 */
#include "rewards/offers/GameWatchVideoGetCoinPopup.h"

#include "player/DataManager.h"
#include "rewards/offers/PendingPayment.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View GameWatchVideoGetCoinPopup::Layout()
{
    // clang-format off
    return WithTopBar(Dialog(Term("Congratulations"),
        Column(Space::Large,
            Body(Term("You got coins")),
            Display("").As("TextPicCoins", m_textPicCoins),
            ClaimButton(Term("Claim")).Named("ButtonDone").OnClick(this, &GameWatchVideoGetCoinPopup::OnClickDone)),
        "party"));
    // clang-format on
}

void GameWatchVideoGetCoinPopup::OnShowing(const Args& inData)
{
    if (inData.Size() != 1) return;
    m_nAddCoin = inData.GetOr<int>(0);
    m_textPicCoins->SetText("#coin# " + Gain(m_nAddCoin));
    SlideTopBarIn();
    // The amount is copied into the payment, which therefore does not depend on this object when
    // it runs.
    GetNode().Add<PendingPayment>(
        [coins = m_nAddCoin] { DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, coins, false); });
}

void GameWatchVideoGetCoinPopup::OnHiding(bool cancelled)
{
    // Paid before the base announces the change, so that the counters read the new balance. After
    // Claim there is nothing left to settle.
    PendingPayment::SettleOn(GetNode());
    CoinPayoutPopup::OnHiding(cancelled);
}

void GameWatchVideoGetCoinPopup::OnClickDone()
{
    // The bar counts up to the balance, so the coins must be in it before they land.
    PendingPayment::SettleOn(GetNode());
    FlyCoinsAndClose(m_nAddCoin);
}

} // namespace Palwick
