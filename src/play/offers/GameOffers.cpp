/*
 * Schedules the offers of the colouring screen with timers that tick once a second or fire after a
 * wait. A fill rewinds the idle count; when the count runs full, the coin button slides out and
 * the idle offer takes its place, until it is clicked or its life ends. Then the idle counter
 * waits for the next fill to start it again. `m_isOfferComing` covers the gap between the two
 * buttons, and the hint button's wag is held back around the offer so that they don't compete.
 */
#include "play/offers/GameOffers.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Random.h"
#include "engine/ui/Views.h"
#include "framework/diagnostics/Log.h"
#include "framework/time/Timer.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "play/offers/AdBreak.h"
#include "play/offers/ButtonAutoCoinBehaviour.h"
#include "play/offers/ButtonAutoHintBehaviour.h"
#include "play/picture/PictureArea.h"
#include "play/screen/GameScreen.h"
#include "play/tools/GameTools.h"
#include "player/DataManager.h"
#include "player/experiments/ABTestManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

using ConstData::eCurrencyId;

namespace {

constexpr int kHintPlacement = 39;
constexpr int kBrushPlacement = 40;
constexpr int kCoinPlacement = 52;

constexpr int kCoinStartDelay = 5;
constexpr int kIdleSeconds = 7;
constexpr float kBrushChance = 0.3f;
// Counted from the moment the coin button starts to leave. That takes 0.6 seconds, so the offer
// itself is up for about 10.
constexpr float kOfferLife = 10.6f;
constexpr float kAutoVideoHintTime = 7;

int EverySecond(Timer::Callback callback)
{
    return Timer::S().Post2Scale(std::move(callback), 1, Timer::kForever);
}

bool HasVideo(int adId)
{
    return ADMgr::S().AskForAVideo(adId);
}

void CountPlayedSecond()
{
    // Without an active picture the second is not counted.
    if (const LevelInfoPtr& picture = GameManager::S().ActiveLevelInfo()) ++picture->SaveData().usedTime;
}

void PayFreeCoins()
{
    constexpr int kCoins = ButtonAutoCoinBehaviour::kCoins;
    // Added directly only when the popup does not open.
    if (!UIManager::S().ShowPopup(eUIPopupClassName::GameWatchVideoGetCoinPopup, {kCoins}))
        DataManager::S().AddCurrency(eCurrencyId::Coin, kCoins, true);
}

RewardedVideo ToolVideo(int adId, eCurrencyId tool, int count)
{
    return {.adId = adId, .pay = [tool, count] { DataManager::S().AddCurrency(tool, count, true); }};
}

} // namespace

View GameOffers::Layout()
{
    // clang-format off
    return Box(
        Make<ButtonAutoCoinBehaviour>().As("ButtonAutoShowCoin", m_buttonAutoShowCoin)
            .OnClick(this, &GameOffers::ClickButtonCoin),
        Make<ButtonAutoHintBehaviour>().As("ButtonAutoShowHint", m_buttonAutoShowHint)
            .OnClick(this, &GameOffers::OnClickAutoHintVideo))
        .With<AdBreak>().Bind(m_adBreak);
    // clang-format on
}

void GameOffers::Initialize(GameScreen& screen, GameTools& tools)
{
    m_screen = screen;
    m_tools = tools;
    // A player who reaches for a hint has seen the button, so its wag ends even while the idle
    // offer is up.
    tools.hintClicked.Add(this, [this] { ShowPlayHintVideTimer(Attention::ToolAskedFor); });
}

void GameOffers::StartAllVideoTimer(LevelInfo& picture)
{
    // Clears the timers and buttons of an earlier picture, so that no timer runs twice.
    StopAllVideoTimer();
    m_adBreak->Start(picture);
    m_isIdleCounterDue = true;
    m_playTimer = EverySecond({this, [] { CountPlayedSecond(); }});
    m_buttonAutoShowCoin->isPlayAnim = true;
    m_coinTimer = EverySecond({this, [this](int second) {
                                   if (second > kCoinStartDelay) CheckCoinButton();
                               }});
}

void GameOffers::StopAllVideoTimer()
{
    m_idleSeconds = 0;
    m_isOfferComing = false;
    // Also drops the callback of a coin button on its way out, which would bring up the idle offer
    // after the stop.
    m_buttonAutoShowCoin->Hide();
    m_buttonAutoShowHint->SetActive(false);
    Timer::Stop(m_playTimer);
    Timer::Stop(m_coinTimer);
    TriggerVideoTimer(VideoTimer::ShowAutoHint, false);
    TriggerVideoTimer(VideoTimer::CloseAutoHint, false);
    // Must follow the hiding of the hint offer: while that is active, `Stop` leaves a wagging
    // button as it is.
    ShowPlayHintVideTimer(Attention::Stop);
    m_adBreak->Stop();
}

void GameOffers::OnFill()
{
    m_idleSeconds = 0;
    if (std::exchange(m_isIdleCounterDue, false)) TriggerVideoTimer(VideoTimer::ShowAutoHint, true);
}

void GameOffers::OnTapFill(LevelInfo& picture)
{
    m_adBreak->OnTapFill(picture, m_screen->GetColorList());
    // `Restart` alone only begins a new wait; `Stop` is what ends a wag already going.
    ShowPlayHintVideTimer(Attention::Stop);
    ShowPlayHintVideTimer(Attention::Restart);
}

void GameOffers::CheckCoinButton()
{
    // The coin button is sliding out, or hidden until the offer arrives. Another `HideAni` here
    // would kill the slide whose callback brings the offer, and activating the button would put it
    // in the offer's way.
    if (m_isOfferComing) return;
    if (m_buttonAutoShowCoin->IsActive()) {
        // The slide out takes 0.6 seconds, so it is over before the next check a second later.
        if (!HasVideo(kCoinPlacement)) m_buttonAutoShowCoin->HideAni();
    } else if (!m_buttonAutoShowHint->IsActive() && HasVideo(kCoinPlacement)) {
        m_buttonAutoShowCoin->SetActive(true);
    }
}

void GameOffers::ClickButtonCoin()
{
    if (!RewardedVideo{.adId = kCoinPlacement, .pay = PayFreeCoins}.Show()) return;
    m_buttonAutoShowCoin->Hide();
    // `Hide` has just dropped the callback that would have shown the waiting offer, so it is shown
    // here instead.
    if (std::exchange(m_isOfferComing, false)) m_buttonAutoShowHint->SetActive(true);
}

void GameOffers::TriggerVideoTimer(VideoTimer timer, bool bTrigger)
{
    const bool isCounter = timer == VideoTimer::ShowAutoHint;
    // Starting either timer stops both, which keeps them from running together. Stopping one
    // leaves the other alone: with `ShowAutoHint` and false, just the idle counter ends, and a
    // running offer keeps its life and its ring.
    if (isCounter || bTrigger) Timer::Stop(m_idleTimer);
    if (!isCounter || bTrigger) {
        Timer::Stop(m_offerLifeTimer);
        m_buttonAutoShowHint->StopCountdown();
    }
    if (!bTrigger) return;

    if (isCounter) {
        m_idleTimer = EverySecond({this, &GameOffers::OnIdleSecond});
    } else {
        m_buttonAutoShowHint->StartCountdown();
        m_offerLifeTimer = Timer::S().Post2Scale({this, &GameOffers::CloseIdleOffer}, kOfferLife);
    }
}

void GameOffers::OnIdleSecond()
{
    // While the offer is up no seconds are counted. The seventh second without a fill is the first
    // that gets past here; if no video is ready then, each later second tries again.
    if (m_buttonAutoShowHint->IsActive() || ++m_idleSeconds < kIdleSeconds) return;
    const bool hasBrushVideo = HasVideo(kBrushPlacement);
    const bool hasHintVideo = HasVideo(kHintPlacement);
    Log::i("bHaveHigh:{}", hasBrushVideo);
    Log::i("bHaveNormal:{}", hasHintVideo);
    // The draw comes last, so it is made only when a brush could be offered. With a brush video
    // but no hint video, a lost draw is repeated a second later.
    m_offersBrush = hasBrushVideo && ABTestManager::HasBrush() && Random::S().Range(0.f, 1.f) <= kBrushChance;
    if (m_offersBrush || hasHintVideo) ShowIdleOffer();
}

void GameOffers::ShowIdleOffer()
{
    ShowPlayHintVideTimer(Attention::Stop);
    m_tools->StopToolButtonSequence();

    // Set before the slide begins, so that `CheckCoinButton` keeps away until `slideIn` clears it.
    m_isOfferComing = true;
    const auto slideIn = [this] {
        m_isOfferComing = false;
        m_buttonAutoShowHint->SetActive(true);
    };
    // It takes its 0.6 seconds even when the coin button is hidden already, so the offer comes
    // after the same delay either way.
    m_buttonAutoShowCoin->HideAni({this, slideIn});
    m_buttonAutoShowHint->SetOffersBrush(m_offersBrush);
    TriggerVideoTimer(VideoTimer::CloseAutoHint, true);
}

void GameOffers::CloseIdleOffer()
{
    m_buttonAutoShowHint->HideAni();
    ShowPlayHintVideTimer(Attention::Restart);
    m_isIdleCounterDue = true;
}

void GameOffers::OnClickAutoHintVideo()
{
    ShowPlayHintVideTimer(Attention::ToolAskedFor);
    m_buttonAutoShowHint->Vanish();
    m_isIdleCounterDue = true;
    const RewardedVideo video = m_offersBrush
        ? ToolVideo(kBrushPlacement, eCurrencyId::Brush, ButtonAutoHintBehaviour::kBrushes)
        : ToolVideo(kHintPlacement, eCurrencyId::Hint, ButtonAutoHintBehaviour::kHints);
    if (video.Show()) m_screen->GetPictureArea().CancelClickPointers();
}

void GameOffers::ShowPlayHintVideTimer(Attention attention)
{
    // Whatever is asked, the old wait ends first, so there is at most one.
    Timer::Stop(m_attentionTimer);
    if (attention != Attention::Restart) {
        if (attention == Attention::ToolAskedFor || !m_buttonAutoShowHint->IsActive()) m_tools->SetHintLooping(false);
    } else if (DataManager::S().GetCurrencyCount(eCurrencyId::Hint) > 0 || HasVideo(kHintPlacement)) {
        m_attentionTimer =
            Timer::S().Post2Scale({this, &GameOffers::OnHintAttentionDue}, kAutoVideoHintTime, Timer::kForever);
    }
}

void GameOffers::OnHintAttentionDue()
{
    // A fill restarts both this wait and the idle count, and both are 7 seconds long. At a count
    // of 6 the offer is due within a second, so the wag is skipped; if the offer does not come,
    // this runs again 7 seconds later.
    const bool isOfferImminent = m_idleSeconds == kIdleSeconds - 1 && HasVideo(kHintPlacement);
    if (!isOfferImminent) m_tools->SetHintLooping(true);
}

} // namespace Palwick
