/*
 * Switches one dialog between two views, the choices and the result of a video, both built by
 * Layout. A watched video leaves a PendingPayment on the node, and OnHiding settles it. The banner
 * is paused on showing and resumed on hiding, so the two must stay paired.
 */
#include "ui/dialogs/PausePopup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "framework/config/RynGameConfig.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/services/NimTrackingUtils.h"
#include "player/DataManager.h"
#include "rewards/offers/PendingPayment.h"
#include "ui/kit/Kit.h"

#include <cmath>

namespace Palwick {

using ConstData::ePauseType;

namespace {

constexpr int kInterstitialPlacement = 23;
constexpr int kVideoPlacement = 25;
constexpr int kVideoCoins = 100;
constexpr float kQuitDelay = 0.3f;

// The message follows the coins, so whoever refreshes on it finds them already added.
void PayForVideo()
{
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, kVideoCoins, true);
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
}

void ShowInterstitialIfDue()
{
    const double now = std::floor(Calendar::UnixNow());
    // A reference, so the assignment below changes the player's data and not a local copy.
    double& lastShown = DataManager::S().lastShowPauseFullSecs;
    // If the setting were 60 and the last one shown at 1000, 1059 would be too early and 1060
    // would do.
    if (now - lastShown < RynGameConfig::Current().GetPauseFullScreenTime()) return;
    // The time is noted only when an ad was shown; a failed try does not start the wait again.
    if (ADMgr::S().ShowInterstitialAD(kInterstitialPlacement)) lastShown = now;
}

} // namespace

View PausePopup::Layout()
{
    const Action resume(this, &PausePopup::OnClickContinue);
    // clang-format off
    const View choices = Column(Space::Large,
        Column(Space::Large,
            Body(Term("PauseWords")),
            PrimaryButton(Term("Continue")).Named("ButtonStart").OnClick(resume))
            .As("PauseType", m_goPauseType),
        Column(Space::Medium,
            Body(Term("QuitWords")),
            Box().Height(0),
            PrimaryButton(Term("KeepColoring")).Named("ButtonQuitStart").OnClick(resume),
            SecondaryButton(Term("QuitGame")).Named("ButtonQuit").OnClick(this, &PausePopup::OnClickQuit))
            .As("QuitType", m_goQuitType),
        Well(Row(Space::Medium,
            RewardRow("coin", Heading(Gain(kVideoCoins))),
            Spacer(),
            VideoButton(Term("WatchAVideo"), ButtonSize::Compact)
                .As("ButtonWatchVideo", m_buttonWatchVideo).OnClick(this, &PausePopup::OnClickWatchVideo))
            .Padding({Space::Medium, Space::Medium})));

    const View result = Column(Space::Large,
        Display("#coin# " + Gain(kVideoCoins)).As("WatchSuccessed", m_goWatchSuccessed),
        Body(Term("video is not available")).As("WatchFailed", m_goWatchFailed),
        ClaimButton("").As("ButtonClose", m_textClose).OnClick(Closing(false)));

    return Dialog(Title("").As("TextTitle", m_textTitle),
        Column(0, choices.Bind(m_goChoices), result.As("WatchPopup", m_goWatchPopup).Hidden()),
        "palette");
    // clang-format on
}

void PausePopup::OnShowing(const Args& inData)
{
    // Without exactly one argument the type stays what it was, which is Pause at first.
    if (inData.Size() == 1) m_ePauseType = inData.GetOr(0, m_ePauseType);
    const bool isPause = m_ePauseType == ePauseType::Pause;
    ADMgr::S().PauseBanner();
    // Without a video at hand the button stays visible but cannot be tapped.
    m_buttonWatchVideo->SetInteractable(ADMgr::S().AskForAVideo(kVideoPlacement));
    m_textTitle->SetText(Term(isPause ? "PauseTitle" : "QuitTitle"));
    m_goPauseType->SetActive(isPause);
    m_goQuitType->SetActive(!isPause);
    // Undoes the switch made by ShowWatchResult, so each showing begins with the choices.
    m_goChoices->SetActive(true);
    m_goWatchPopup->SetActive(false);
}

void PausePopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    // Comes before the check for quitting, so that coins already earned are paid on the way out
    // too.
    PendingPayment::SettleOn(GetNode());
    if (App().IsQuitting()) return;
    ADMgr::S().ResumeBanner();
    ADMgr::S().RemoveRewardVideoListener(kVideoPlacement);
}

void PausePopup::OnClickContinue()
{
    Close(false);
    // Only a return from a pause can bring an ad, and a player who has just watched a video is
    // spared it.
    if (m_ePauseType == ePauseType::Pause && !m_isWatchedVideo) ShowInterstitialIfDue();
}

void PausePopup::OnClickWatchVideo()
{
    // Drops the listener of an earlier try before a new one is started.
    ADMgr::S().RemoveRewardVideoListener(kVideoPlacement);
    // The usual alert is turned off because this dialog has its own view for a missing video.
    const RewardedVideo video{
        .adId = kVideoPlacement, .showNoAdAlert = false, .ended = {this, &PausePopup::OnVideoEnded}};
    if (!video.Show()) ShowWatchResult();
}

void PausePopup::OnClickQuit()
{
    Time::SetScale(1);
    NimTrackingUtils::ExitApp();
    // The delay hangs on the app and not on this dialog, so it does not depend on the dialog
    // staying open.
    Tweens::Delay(App(), kQuitDelay, [] { App().Quit(); });
}

void PausePopup::OnVideoEnded(bool isWatched)
{
    // The exchange sets the flag and returns its old value, so a repeated report adds no second
    // payment. An unwatched video stops at the first test, leaves the flag alone and keeps the
    // choices on screen for another try.
    if (!isWatched || std::exchange(m_isWatchedVideo, true)) return;
    // The coins are earned now, so they are paid however the dialog goes: by the claim, the back key or a quit.
    GetNode().Add<PendingPayment>(PayForVideo);
    ShowWatchResult();
}

// Serves success and failure alike, told apart by m_isWatchedVideo; OnVideoEnded must therefore
// set the flag before it calls this.
void PausePopup::ShowWatchResult()
{
    m_textTitle->SetText(Term(m_isWatchedVideo ? "Congratulations" : "Warning"));
    m_textClose->SetText(Term(m_isWatchedVideo ? "Claim" : "OK"));
    m_goWatchSuccessed->SetActive(m_isWatchedVideo);
    m_goWatchFailed->SetActive(!m_isWatchedVideo);
    m_goChoices->SetActive(false);
    m_goWatchPopup->SetActive(true);
}

} // namespace Palwick
