/*
 * Trades a watched video for one hint. The payment is a free function that needs nothing of the
 * pop-up, while the pop-up hears of the result through `ended` and closes itself. Input is blocked
 * from showing until the appearing animation is over.
 */
#include "platform/ads/popups/ADHintPopup.h"

#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "rewards/offers/PendingPayment.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kPlacement = 34;
/// Lets the pop-up fade before the hint flies to its button.
constexpr float kPayDelay = 0.3f;

void PayHintSoon()
{
    PendingPayment::After(kPayDelay, [] { DataManager::S().AddCurrency(ConstData::eCurrencyId::Hint, 1, true); });
}

} // namespace

View ADHintPopup::Layout()
{
    // clang-format off
    return Dialog(Term("OutOfHints"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Large,
            Prize(Motif("bulb", IconSize::Hero)),
            Body(Term("Hint words")),
            VideoButton(Term("WatchAVideo")).Named("ButtonClaim").OnClick(this, &ADHintPopup::OnClickClaim)));
    // clang-format on
}

void ADHintPopup::OnShowing(const Args&)
{
    m_block.emplace();
}

void ADHintPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // Needed when the pop-up is hidden before its appearing animation has ended; otherwise the
    // block is already gone and this does nothing.
    m_block.reset();
}

void ADHintPopup::OnClickClaim()
{
    const RewardedVideo video{.adId = kPlacement, .pay = PayHintSoon, .ended = {this, &ADHintPopup::OnVideoEnded}};
    // Counts the clicks that found no video. The pop-up stays open, as OnVideoEnded is not called
    // then.
    if (!video.Show()) ++DataManager::S().GetPlayer().right_hint_novideo_count;
}

void ADHintPopup::OnVideoEnded(bool isWatched)
{
    if (isWatched) Close(false);
}

} // namespace Palwick
