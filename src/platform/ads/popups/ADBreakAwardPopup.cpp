/*
 * Fills the offer from the opening arguments and, on a claim, asks for the interstitial and
 * credits the coins straight away. The payment does not wait for the ad or look at its outcome.
 */
#include "platform/ads/popups/ADBreakAwardPopup.h"

#include "platform/ads/ADMgr.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View ADBreakAwardPopup::Layout()
{
    // clang-format off
    return WithTopBar(Dialog(Term("AdBreakAward"),
        Column(Space::Large,
            Body("").As("TextContent", m_textContent),
            Display("").As("TextPicCoins", m_textPicCoins),
            VideoButton(Term("Claim")).Named("ButtonClaim").OnClick(this, &ADBreakAwardPopup::OnClickClaim)),
        "palette"));
    // clang-format on
}

void ADBreakAwardPopup::OnShowing(const Args& inData)
{
    // Index 0, the highest finished colour, is not read here.
    m_addCoin = inData.GetOr<int>(2);
    m_placement = inData.GetOr<int>(3);
    m_textContent->SetText(Term("AdBreakAwardWords", inData.GetOr<int>(1)));
    m_textPicCoins->SetText("#coin# " + Gain(m_addCoin));
}

void ADBreakAwardPopup::OnClickClaim()
{
    ADMgr::S().RemoveIntersititialListener(m_placement);
    ADMgr::S().ShowInterstitialAD(m_placement);
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, m_addCoin, false);
    // Uses the same amount that was credited, so what flies matches what was paid.
    FlyCoinsAndClose(m_addCoin);
}

} // namespace Palwick
