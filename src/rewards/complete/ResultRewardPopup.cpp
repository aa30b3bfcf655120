/*
 * Offers to multiply a picture's coins in return for a video. The box's animation runs first, and
 * only its end brings in the offer with the watch and close buttons. A watched video pays at once
 * and swaps the offer for the claim button; an unwatched one leaves the offer as it was. Closing
 * pays nothing and merely reports whether the video was watched.
 */
#include "rewards/complete/ResultRewardPopup.h"

#include "platform/ads/RewardedVideo.h"
#include "play/controller/Completion.h"
#include "player/DataManager.h"
#include "rewards/complete/CoinMultiplier.h"
#include "rewards/complete/ResultBonusBoxBehaviour.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kStageHeight = 860;
constexpr float kClaimWidth = 380;

} // namespace

View ResultRewardPopup::Layout()
{
    const std::string factor = fmt::format("<color=#FAFA7B><size=52>x{}</size></color>", kMultiples);
    // Serves both "No, thanks" and "Claim". The flag is read at the click and not when the layout
    // is built, so one action can report either outcome.
    const Action close{this, [this] { Close(!m_bWatchVideoSuccess, {m_bWatchVideoSuccess}); }};
    // clang-format off
    return Box(
        Scrim().Tint(Colors::Scrim.WithAlpha(0.96f)),
        Stage(Box(
            Make<ResultBonusBoxBehaviour>().Bind(m_goRewardBox).At(Anchor::Center, {0, IconSize::Large}),
            Display(Term("BonusBoxTitle")).Tint(kWhite).As("Title", m_goTitle).Width(kDialogWidth).Pin(Anchor::Top),
            Column(Space::Medium,
                Body(Term("ResultMultipleRewardsInfo", factor)).Tint(kWhite).Named("TextHint"),
                VideoButton(Term("WatchAVideo")).Named("ButtonWatch").OnClick(this, &ResultRewardPopup::OnClickWatch),
                TextButton(Term("No, thanks")).Named("ButtonClose").OnClick(close))
                .Bind(m_offer).Width(kDialogWidth).Pin(Anchor::Bottom).Hidden(),
            ClaimButton(Term("Claim")).As("ButtonClaim", m_buttonClaim).OnClick(close)
                .Width(kClaimWidth).Pin(Anchor::Bottom, {0, kTouchSize}).Hidden())
            .Height(kStageHeight)));
    // clang-format on
}

void ResultRewardPopup::Initialize()
{
    Popup::Initialize();
    // Starts the count over as soon as the box is opened, whether or not a video is watched.
    // RewardScreen::IsBonusBoxDue compares this count with its interval.
    DataManager::S().SetCountTimesOfResultBox(0);
}

void ResultRewardPopup::OnShowing(const Args&)
{
    m_goRewardBox->SetData(kMultiples, {this, &ResultRewardPopup::onAnimtorOver});
    PopIn(m_goTitle, 0.5f);
}

void ResultRewardPopup::onAnimtorOver()
{
    PopIn(m_offer);
}

void ResultRewardPopup::OnClickWatch()
{
    if (m_isWatching) return;
    const auto pay = [] {
        // The picture's own coins have been paid already, so only the other 9 shares of the 10 are
        // added.
        DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, kCoinsPerPicture * (kMultiples - 1), false);
    };
    const RewardedVideo video{
        .adId = CoinMultiplier::kHighPlacement, .pay = pay, .ended = {this, &ResultRewardPopup::videoDismiss}};
    // If no video could be shown this stays false, and the button can be pressed again. Otherwise
    // it holds off a second click and the back key until videoDismiss.
    m_isWatching = video.Show();
}

void ResultRewardPopup::videoDismiss(bool isWatched)
{
    m_isWatching = false;
    if (!isWatched) return;
    m_bWatchVideoSuccess = true;
    m_offer->SetActive(false);
    PopIn(m_buttonClaim);
}

} // namespace Palwick
