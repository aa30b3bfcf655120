/*
 * Leads from a finished picture to the main screen through a chain of callbacks. RealFadeIn ends
 * in Reveal, which starts the first replay; its end, or a tap on Skip, sends a message that brings
 * ToLastPart and the row of buttons. From there the player can replay, save or share, and Continue
 * goes home, by way of the rewards if there are some. Initialize must run before all this, as it
 * supplies the result picture that the steps share with the colouring screen.
 */
#include "rewards/complete/LevelCompleteUIB.h"

#include "content/art/ResMgr.h"
#include "content/caches/LevelCacheManager.h"
#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"
#include "framework/diagnostics/CalculateFPS.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/ads/ADMgr.h"
#include "play/controller/GameManager.h"
#include "play/effects/FireworksPlayer.h"
#include "play/screen/ResultPicture.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/analytics/TAData.h"
#include "rewards/complete/PictureExport.h"
#include "rewards/complete/ResultBar.h"
#include "rewards/complete/RewardScreen.h"
#include "ui/animation/UIAnimation.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.3f;
constexpr float kSkipPopTime = 0.3f;
constexpr float kSkipWidth = 240;
constexpr float kSkipY = 116;
constexpr float kNoticeY = -80;
constexpr int kContinuePlacement = 6;

using ReplayButton = ResultBar::ReplayButton;

void ShowFrameRate(bool isShown)
{
    // Without that node, or without a counter below it, nothing happens.
    const Node* inits = Scene::S().FindNode("Inits");
    if (auto* counter = inits ? inits->Find<CalculateFPS>() : nullptr) counter->drawOnGUI = isShown;
}

void CountSavedPhoto()
{
    ++DataManager::S().GetPlayer().level_save_pic_count;
    Player::save_pic_count.Add();
}

void CountSavedVideo()
{
    ++DataManager::S().GetPlayer().level_save_video_count;
    Player::save_video_count.Add();
}

} // namespace

View LevelCompleteUIB::Layout()
{
    // These run at the tap and not now: m_export is bound only once the view below has been built.
    const ResultBar::Actions actions{
        .replay = {this, &LevelCompleteUIB::OnClickReplay},
        .skip = {this, &LevelCompleteUIB::EndReplay},
        .savePhoto = {this, [this] { m_export->SavePhoto(GameManager::S().ActiveLevelInfo()); }},
        .saveVideo = {this, &LevelCompleteUIB::OnClickSaveVideo},
        .share = {this, &LevelCompleteUIB::OnClickShare},
        .proceed = {this, &LevelCompleteUIB::OnClickContinue},
    };
    // clang-format off
    return Box(
        Make<FireworksPlayer>().Bind(m_fireworkPlayer).Fill(),
        Make<ResultBar>(actions).Bind(m_goResultUI).Height(kBarHeight).DockBottom(),
        SecondaryButton(Term("Skip")).As("ButtonSkipToResult", m_buttonSkipToResult)
            .OnClick(this, &LevelCompleteUIB::OnClickSkipShowAutoColor).Width(kSkipWidth).At(Anchor::Bottom, {0, kSkipY}),
        Make<Toast>().As("Notification", m_notification).At(Anchor::Top, {0, kNoticeY}))
    .Alpha(0).Bind(m_canvasGroup).With<PictureExport>().Bind(m_export);
    // clang-format on
}

// A second call would register the two message handlers again. The references are stored first
// because ResetUI, at the end, already uses the result picture.
void LevelCompleteUIB::Initialize(ResultPicture& resultPicture, Group& gameplayUI)
{
    m_resultPicture = resultPicture;
    m_gameplayUI = gameplayUI;
    m_export->Initialize({
        .picture = resultPicture,
        .progress = m_goResultUI->VideoProgress(),
        .notice = m_notification,
        .showButtons = {m_goResultUI.Get(), &ResultBar::ShowExportButtons},
        .photoSaved = CountSavedPhoto,
        .videoSaved = CountSavedVideo,
    });
    EventSystem& events = EventSystem::S();
    events.Register(
        eGameMessage::LevelPlayRecordingCompleted, this, &LevelCompleteUIB::recvLevelPlayRecordingCompleted);
    events.Register(eGameMessage::ProcessAddExpOver, this, &LevelCompleteUIB::recvAddExpFinished);
    ResetUI();
}

// Brings the view back to its hidden start from whatever stage it is in. m_bHasReward is not
// touched and keeps its value until SetHasReward is called again.
void LevelCompleteUIB::ResetUI()
{
    m_bShowingAutoColor = false;
    m_bSpeicalForArt = false;
    // Comes before the rest, so that a fade still under way does not go on to Reveal after the
    // reset.
    UIAnimation::DestroyAllAnimations(*this);
    m_canvasGroup->SetShown(false);
    m_fireworkPlayer->Reset();
    m_buttonSkipToResult->SetActive(false);
    m_block.reset();
    if (m_rewardScreen) m_rewardScreen->Destroy();
    m_goResultUI->Reset();
    m_resultPicture->Reset();
    SetActive(false);
}

// Milder than ResetUI: the picture is frozen and not reset, and the bar and the reward screen
// stay. The block is dropped because the view may be hidden in the middle of the fade to the
// rewards.
void LevelCompleteUIB::OnHiding()
{
    m_block.reset();
    m_fireworkPlayer->Reset();
    m_resultPicture->Freeze();
}

void LevelCompleteUIB::SetSpeicalForArt(bool isForArt)
{
    m_bSpeicalForArt = isForArt;
    ShowFrameRate(!isForArt);
    m_gameplayUI->SetShown(!isForArt);
}

void LevelCompleteUIB::RealFadeIn()
{
    SetActive(true);
    m_resultPicture->Settle(kFadeInTime);
    UIAnimation::Alpha(m_canvasGroup, 1, kFadeInTime).Then(this, &LevelCompleteUIB::Reveal).Play();
}

// Never reaches Reveal, so there are no fireworks, no first replay and no Skip button.
void LevelCompleteUIB::FakeFadeIn()
{
    SetActive(true);
    m_canvasGroup->SetShown(true);
    UIAnimation::Alpha(m_canvasGroup, 0, 1, kFadeInTime).With(UIAnimation::Style::Custom).StartingOnFirstFrame().Play();
    m_goResultUI->ShowOnlyContinue();
}

void LevelCompleteUIB::Reveal()
{
    m_canvasGroup->SetShown(true);
    // Set before the replay is asked for, because recvLevelPlayRecordingCompleted judges by this
    // flag which replay has ended.
    m_bShowingAutoColor = true;
    m_resultPicture->Reveal({this, &LevelCompleteUIB::OnWinReplayStarted});
}

void LevelCompleteUIB::OnWinReplayStarted()
{
    m_fireworkPlayer->Play();
    PopIn(m_buttonSkipToResult, kSkipPopTime);
}

void LevelCompleteUIB::OnClickSkipShowAutoColor()
{
    // Reads and clears the flag in one step, so a second tap while the button shrinks does not
    // send the message again.
    if (!std::exchange(m_bShowingAutoColor, false)) return;
    // The button may still be popping in, and two tweens would then pull at the same scale.
    Tweens::Kill(*m_buttonSkipToResult);
    Tweens::Scale(m_buttonSkipToResult, 0, kSkipPopTime).With(Ease::OutBack).Then(this, [this] {
        m_buttonSkipToResult->SetActive(false);
    });
    // This view listens to the message too, and goes on to ToLastPart through recvAddExpFinished.
    EventSystem::S().Send(eGameMessage::ProcessAddExpOver);
}

void LevelCompleteUIB::recvLevelPlayRecordingCompleted()
{
    if (!GameManager::S().ActiveLevelInfo()) return;
    if (m_bSpeicalForArt) SetSpeicalForArt(false);
    // The same message ends three kinds of replay. Filming is asked about first, so that a replay
    // made for a video goes to the export. After that, the first replay moves the sequence on, and
    // a later one only brings the Replay button back.
    if (m_export->IsFilming())
        m_export->FinishVideo();
    else if (m_bShowingAutoColor)
        OnClickSkipShowAutoColor();
    else
        EndReplay();
}

void LevelCompleteUIB::ToLastPart()
{
    // Cleared here as well, since the handler answers the message whoever sends it.
    m_bShowingAutoColor = false;
    m_resultPicture->EndReplay();
    m_goResultUI->Reset();
    // With no picture loaded there is nothing to replay or save, so only the way home is offered.
    if (GameManager::S().LoadedPicture())
        m_goResultUI->ShowBottom();
    else
        m_goResultUI->ShowOnlyContinue();
}

void LevelCompleteUIB::OnClickReplay()
{
    // No button shows until the picture reports back through the callback; only then is there a
    // replay to skip.
    m_goResultUI->ShowReplayButton(ReplayButton::None);
    m_resultPicture->Replay({this, [this] { m_goResultUI->ShowReplayButton(ReplayButton::Skip); }});
}

void LevelCompleteUIB::EndReplay()
{
    m_resultPicture->EndReplay();
    m_goResultUI->ShowReplayButton(ReplayButton::Replay);
}

// Saving a video, sharing and leaving for the rewards all begin with this, so that neither
// fireworks nor a running replay goes on beside them. Saving a photo does without it.
void LevelCompleteUIB::EndCelebration()
{
    m_fireworkPlayer->Reset();
    EndReplay();
}

void LevelCompleteUIB::OnClickSaveVideo()
{
    EndCelebration();
    m_export->SaveVideo(GameManager::S().ActiveLevelInfo());
}

void LevelCompleteUIB::OnClickShare()
{
    EndCelebration();
    m_export->Share(GameManager::S().ActiveLevelInfo());
}

void LevelCompleteUIB::OnClickContinue()
{
    ADMgr::S().ShowInterstitialAD(kContinuePlacement);
    // Before the way home unloads the picture, after which it would not be reported.
    Player::LevelEnd(GameManager::S().ActiveLevelInfo());
    if (m_bHasReward)
        FadeToRewards();
    else
        BackToMainScreen();
}

void LevelCompleteUIB::FadeToRewards()
{
    // Without the block, a second tap on Continue during the fade would start the whole way out
    // again.
    m_block.emplace();
    EndCelebration();
    m_export->HideNotification();
    m_resultPicture->FadeOut(kFadeOutTime);
    // Both fades take the same 0.3 seconds, so the end of the bar's fade stands for both.
    m_goResultUI->FadeOut(kFadeOutTime, {this, &LevelCompleteUIB::ShowRewards});
}

void LevelCompleteUIB::ShowRewards()
{
    m_rewardScreen = Make<RewardScreen>(Action(this, &LevelCompleteUIB::BackToMainScreen)).Fill().BuildIn(*this);
    m_rewardScreen->Get<RewardScreen>().Play();
    // Released only after the reward screen has started, so no tap falls through in between.
    m_block.reset();
}

void LevelCompleteUIB::BackToMainScreen()
{
    GameManager& game = GameManager::S();
    // Without an active picture there is nothing to announce or tidy up, and the way home is taken
    // directly. With one, all that needs it is done before the screen changes.
    if (const LevelInfoPtr picture = game.ActiveLevelInfo()) {
        EventSystem::S().Send(eGameMessage::LevelCompletedEvent, {picture});
        ResMgr::S().DeleteLevelSaveTexture(picture);
        LevelCacheManager::S().StopCachingLevelFinishIconBundle();
        TAData::Event::level_end(picture->SaveData().useBrushCount);
    }
    game.BackToMainScreen(true);
}

} // namespace Palwick
