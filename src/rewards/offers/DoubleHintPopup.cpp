/*
 * Offers hints either free or for an interstitial, and answers with the number taken. OnShowing
 * decides which of the two buttons appear; the listener added after a click decides, when the ad
 * closes, whether to answer the opener or pay directly.
 */
#include "rewards/offers/DoubleHintPopup.h"

#include "platform/ads/ADMgr.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kPlacement = 44;
constexpr int kFreeHints = 1;
constexpr int kHintsForAd = 3;
constexpr int kFreeHintTaken = 1;

} // namespace

View DoubleHintPopup::Layout()
{
    // clang-format off
    return Dialog(Term("GiftPackage"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Prize(Motif("bulb", IconSize::Emblem), IconSize::Emblem),
            Body(Term("GiftPackageWords")),
            VideoButton(Term("GetHints", kHintsForAd)).As("ButtonWatchVideo", m_buttonWatchVideo)
                .OnClick(this, &DoubleHintPopup::OnClickWatchVideo),
            SecondaryButton(Term("TakeOneHint")).As("ButtonClaim", m_buttonClaim)
                .OnClick(this, [this] { Close(false, {kFreeHints}); })),
        "gift");
    // clang-format on
}

void DoubleHintPopup::OnShowing(const Args& inData)
{
    m_buttonWatchVideo->SetActive(ADMgr::S().AskForAnInterstitial(kPlacement));
    m_buttonWatchVideo->SetInteractable(true);
    // The free hint is withheld only when the single argument is 1. With 0, or with no argument,
    // the button stays.
    m_buttonClaim->SetActive(inData.Size() != 1 || inData.GetOr<int>(0) != kFreeHintTaken);
}

void DoubleHintPopup::OnClickWatchVideo()
{
    // Disabled before the ad starts, so that a second tap cannot add a second listener and pay
    // twice.
    m_buttonWatchVideo->SetInteractable(false);
    ADMgr& ads = ADMgr::S();
    if (!ads.ShowInterstitialAD(kPlacement)) return;
    // Holds a reference that can be tested, not a bare pointer, for the pop-up may be gone when
    // the ad closes.
    const auto onAdClosed = [popup = Ref<Popup>(*this)] {
        if (popup && popup->IsOpen())
            popup->Close(false, {kHintsForAd});
        else
            DataManager::S().AddCurrency(ConstData::eCurrencyId::Hint, kHintsForAd, true);
    };
    // The listener belongs to the ad manager and not to the pop-up, so the hints are still paid
    // after the pop-up has gone.
    ads.AddIntersititialListener(kPlacement, {&ads, onAdClosed});
}

} // namespace Palwick
