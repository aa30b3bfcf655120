/*
 * Shows the update bonus and hands its payment to a PendingPayment on the popup's node. Both
 * buttons lead through Close to OnHiding, which settles that payment and then asks for the coin
 * animation.
 */
#include "rewards/popups/UpdateBonusPopup.h"

#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/offers/PendingPayment.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View UpdateBonusPopup::Layout()
{
    // clang-format off
    return Dialog(Term("UpdateBonusTitle"), CloseButton().Named("ButtonClose").OnClick(this, &UpdateBonusPopup::OnClickButtonClaim),
        Column(Space::Large,
            Body(Term("UpdateBonusWords")),
            RewardRow("coin", Display("").As("TextBonus", m_textBonus)).Justified(Align::Center),
            ClaimButton(Term("Claim")).Named("ButtonClaim").OnClick(this, &UpdateBonusPopup::OnClickButtonClaim)),
        "gift");
    // clang-format on
}

void UpdateBonusPopup::OnShowing(const Args& inData)
{
    m_nBonusNum = inData.GetOr<int>(0);
    m_textBonus->SetNumber(m_nBonusNum);
    // The amount is captured by value, so the payment needs nothing from the popup itself.
    GetNode().Add<PendingPayment>(
        [coins = m_nBonusNum] { DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, coins, true); });
}

void UpdateBonusPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // Settling comes first, so that the animation is requested after the payment.
    PendingPayment::SettleOn(GetNode());
    EventSystem::S().Send(eUICommonMessage::PlayAddCoinAction, {m_nBonusNum});
}

} // namespace Palwick
