/*
 * Offers to multiply the coins of a finished picture, either free or for a video. SetUp must come
 * first: it picks the offer, and with it the factor that the label, the payment and the report all
 * use. A tap pays at once when the use is free; otherwise the video carries the payment and
 * videoDismiss finishes the job. Two stored flags keep track of the free use between runs.
 */
#include "rewards/complete/CoinMultiplier.h"

#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "play/controller/Completion.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr StoredInt kHasAppeared{"QV_FIRST_SHOW_WATCH_VIDEO_BUTTON"};
constexpr StoredInt kFreeUseIsGone{"QV_FIRST_SHOW_WATCH_VIDEO_REWARD"};
constexpr float kPopTime = 0.5f;
constexpr float kCoinDiscSize = 52;

bool IsFree()
{
    // True from the first SetUp until the use is taken or forfeited. Before that it is false, so
    // ForfeitFreeUse cannot take away a use that was never offered.
    return kHasAppeared.IsOn() && !kFreeUseIsGone.IsOn();
}

} // namespace

View CoinMultiplier::Layout()
{
    // clang-format off
    return Column(0,
        PillButton(Colors::Gold, {
            Icon("play_circle_filled", IconSize::Medium, kWhite).As("VideoIcon", m_goVideoIcon),
            Box(Motif("coin", IconSize::Medium)).Size(kCoinDiscSize).Backed(Colors::Card, Corner::Round),
            ButtonLabel("").Bind(m_textMutiple),
            Badge("AD", Colors::Ink.WithAlpha(0.25f)).As("AdIcon", m_goAdIcon)
                .Pin(Anchor::Left, {Space::Large, 0})})
            .As("ButtonWatchVideo", m_buttonWatchVideo).OnClick(this, &CoinMultiplier::onClickWatchResultVideo),
        Badge("").As("Bubble", m_bubble).Bind(m_textBubble).At(Anchor::TopRight, {-Space::Huge, 0}).Hidden());
    // clang-format on
}

bool CoinMultiplier::SetUp()
{
    // A free use that a quit left untaken is still there, and must not look like an offer of a video.
    const bool isFree = !kHasAppeared.IsOn() || IsFree();
    // A free use asks for no video and is of the Normal type, so it multiplies by 7. Otherwise the
    // factor of 10 is tried before the 7.
    if (!isFree && ADMgr::S().AskForAVideo(kHighPlacement))
        m_eVideoButtonType = VideoButtonType::High;
    else if (isFree || ADMgr::S().AskForAVideo(kNormalPlacement))
        m_eVideoButtonType = VideoButtonType::Normal;
    else
        return false;
    kHasAppeared.Set(1);
    m_goVideoIcon->SetActive(!isFree);
    m_goAdIcon->SetActive(!isFree);
    m_textMutiple->SetText(fmt::format("x{}", Factor()));
    m_textBubble->SetText(m_textMutiple->GetText());
    return true;
}

void CoinMultiplier::PopUp(float delay)
{
    SetActive(true);
    PopIn(m_buttonWatchVideo, kPopTime, delay);
}

void CoinMultiplier::PopUpBubble(float delay)
{
    PopIn(m_bubble, kPopTime, delay);
}

void CoinMultiplier::ForfeitFreeUse()
{
    if (IsFree()) kFreeUseIsGone.Set(1);
}

void CoinMultiplier::onClickWatchResultVideo()
{
    if (m_isWatching) return;
    // The picture's single share is left out here, so x7 adds six shares, while OnPaid reports all
    // seven. The amount is fixed at the tap.
    const auto pay = [extra = kCoinsPerPicture * (Factor() - 1)] {
        DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, extra, false);
    };
    if (IsFree()) {
        kFreeUseIsGone.Set(1);
        pay();
        return OnPaid();
    }
    const RewardedVideo video{.adId = m_eVideoButtonType == VideoButtonType::High ? kHighPlacement : kNormalPlacement,
        .pay = pay,
        .ended = {this, &CoinMultiplier::videoDismiss}};
    // A false from Show leaves the button open to another tap; after a true, videoDismiss must
    // clear the flag.
    m_isWatching = video.Show();
}

void CoinMultiplier::videoDismiss(bool isWatched)
{
    m_isWatching = false;
    // A video that was broken off leaves the offer standing, so the player can try again.
    if (!isWatched) return;
    ADMgr::S().ResumeBbanner();
    OnPaid();
}

void CoinMultiplier::OnPaid()
{
    onWatchFreeCoinVideoCallBack();
    paid(kCoinsPerPicture * Factor());
}

} // namespace Palwick
