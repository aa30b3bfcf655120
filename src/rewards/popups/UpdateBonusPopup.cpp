#include "rewards/popups/UpdateBonusPopup.h"

#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View UpdateBonusPopup::Layout()
{
    // clang-format off
    return Dialog(Term("UpdateBonusTitle"), CloseButton().OnClick(Closing(true)),
        Column(Space::Large,
            Body(Term("UpdateBonusWords")),
            RewardRow("coin", Display("").As("TextBonus", m_textBonus)).Justified(Align::Center),
            ClaimButton(Term("Claim")).Named("ButtonClaim").OnClick(Closing(true))),
        "gift");
    // clang-format on
}

void UpdateBonusPopup::OnShowing(const Args& inData)
{
    m_nBonusNum = inData.GetOr<int>(0);
    m_textBonus->SetNumber(m_nBonusNum);
}

void UpdateBonusPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    const int coins = std::exchange(m_nBonusNum, 0);
    if (coins == 0) return;
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, coins, true);
    EventSystem::S().Send(eUICommonMessage::PlayAddCoinAction, {coins});
}

} // namespace Palwick
