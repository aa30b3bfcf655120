/*
 * Takes a visit through its last steps, with pauses between them. After the last fill the picture
 * zooms back, the gameplay fades out, and the result picture and the level-complete view take
 * over. Turning back leaves at once if nothing was filled, and otherwise renders and saves a
 * thumbnail first; `Leave` then returns to the main screen. The pauses are routines, which
 * `OnHiding` stops, and the picture is checked again after those in which it may have gone.
 */
#include "content/art/ResMgr.h"
#include "content/caches/LevelCacheManager.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Group.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "framework/storage/SaveManager.h"
#include "platform/ads/ADMgr.h"
#include "play/capture/ScreenshotManager.h"
#include "play/offers/GameOffers.h"
#include "play/picture/PictureArea.h"
#include "play/screen/GameScreen.h"
#include "play/screen/ResultPicture.h"
#include "play/screen/VisitRecords.h"
#include "play/tools/GameTools.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "rewards/complete/LevelCompleteUIB.h"
#include "ui/animation/UIAnimation.h"
#include "ui/popups/UIManager.h"

// The two ways in which a visit to the colouring screen ends: the picture is finished, or the player turns back.

namespace Palwick {
namespace {

/// As long as the picture takes to zoom out, and again to draw back.
constexpr float kWinPause = 1;
// Shorter than `kWinPause`, so the gameplay has faded out before the result appears.
constexpr float kGameplayFadeTime = 0.5f;
// Outlasts `kWinPause` by half a second, so the background is still fading in as the result
// appears.
constexpr float kWinBackgroundFadeTime = 1.5f;
/// The zoom to which the picture has drawn back.
constexpr float kResultScale = 0.8f;

constexpr float kThumbnailDelay = 0.5f;
/// A shorter visit than this, in seconds, ends without an interstitial.
constexpr double kLongVisit = 11;
constexpr int kLeavingPlacement = 8;

} // namespace

Routine GameScreen::WaitToFillOverAndCompleted(bool hasReward)
{
    {
        // Keeps touches off while the picture zooms back. The inner braces end the block before
        // `LevelCompleted` runs.
        const InputBlock block;
        m_pictureArea->ResetZoomScaleToOne();
        co_await Seconds(kWinPause);
    }
    LevelCompleted(hasReward);
}

void GameScreen::LevelCompleted(bool hasReward)
{
    m_levelCompleteUIB->SetHasReward(hasReward);
    if (!ActivePicture()) return;
    m_tools->HideButtons();
    StopToolsAndOffers();
    m_pictureArea->NotifyLevelCompleted();
    // Done at once and not after the fade, so that fading buttons cannot be pressed.
    m_gameplayUI->SetInteractable(false);
    m_gameplayUI->SetBlocksTouches(false);
    UIAnimation::Alpha(m_gameplayUI, 0, kGameplayFadeTime).With(UIAnimation::Style::EaseOut).Play();
    UIAnimation::Alpha(m_goWinBG, 1, kWinBackgroundFadeTime).With(UIAnimation::Style::EaseOut).Play();
    StartRoutine(PlayWinAnimation());
}

Routine GameScreen::PlayWinAnimation()
{
    co_await Seconds(kWinPause);
    // The picture may have been unloaded during the pause. The level-complete view still comes,
    // but there is no result to show and none is counted.
    if (!GameManager::S().LoadedPicture()) {
        m_levelCompleteUIB->FakeFadeIn();
        co_return;
    }
    DataManager& data = DataManager::S();
    data.SetCountTimesOfResultBox(data.CountTimesOfResultBox() + 1);
    // Shown before the picture area is emptied, so that the picture does not vanish in between.
    m_resultPicture->ShowOver(ActivePicture(), m_pictureArea->GetPictureContainerData(), kResultScale);
    m_pictureArea->Clear();
    m_levelCompleteUIB->RealFadeIn();
}

// Finishes the picture without the win: no fades and no pause, but a replay at full scale straight
// away. The reward that `AutoFinish` reports is not used.
void GameScreen::FinishForArt()
{
    if (!GameManager::S().LoadedPicture()) return;
    m_levelCompleteUIB->SetSpeicalForArt(true);
    StopToolsAndOffers();
    GameManager::S().AutoFinish();
    m_pictureArea->Clear();
    SetupPlayRecording(ActivePicture(), 1);
}

void GameScreen::SetupPlayRecording(const LevelInfoPtr& picture, float scale)
{
    m_resultPicture->ShowOver(picture, m_pictureArea->GetPictureContainerData(), scale);
    m_resultPicture->StartReplay();
}

// Serves the back button of the gameplay and the one shown while loading, so there may be no
// picture yet.
void GameScreen::OnClickForceBack()
{
    const LevelInfoPtr picture = ActivePicture();
    m_tools->StopBrush();
    m_offers->ShowPlayHintVideTimer(GameOffers::Attention::Stop);
    UIManager::S().ClosePopup(eUIPopupClassName::DoubleHint, true);
    if (!picture) return Leave();

    RecordVisitAbandoned(picture);
    // Fills from earlier visits do not count: with none in this one, no new thumbnail is made. The
    // caching begun when the picture loaded is stopped as well.
    if (!m_bColoredOnce || picture->SaveData().coloredRegions.IsEmpty()) {
        LevelCacheManager::S().StopCachingLevelFinishIconBundle();
        return Leave();
    }
    if (!picture->configData.IsChallengeLevel() && GameManager::S().IsLoadLevelHasProcess())
        EventSystem::S().Send(eGameMessage::LevelMainHasProcess, {picture});
    StartRoutine(StoreThumbnailAndLeave());
}

Routine GameScreen::StoreThumbnailAndLeave()
{
    m_levelLoadingIndicator->SetActive(true);
    // The indicator blocks touches to the gameplay's back button, and this one lies above it. With
    // both out of reach, a second press cannot start another thumbnail.
    m_buttonLoadErrorBack->SetActive(false);
    co_await Seconds(kThumbnailDelay);
    // Asked after the wait, during which the picture may have gone.
    if (GameManager::S().LoadedPicture())
        GetPlayingUITexture({this, &GameScreen::OnThumbnailRendered});
    else
        Leave();
}

void GameScreen::GetPlayingUITexture(ScreenshotManager::ThumbnailReady onTextureLoaded)
{
    ScreenshotManager::S().GetUITexture(ActivePicture(), std::move(onTextureLoaded), m_pictureArea->GetGrayShader());
}

void GameScreen::OnThumbnailRendered(LevelInfoPtr picture, std::unique_ptr<Texture> thumbnail)
{
    ResMgr::S().SaveLevelTextureToDevice(picture, std::move(thumbnail));
    // The thumbnail is stored and the key removed before the save, and the screen is left last.
    Preferences::DeleteKey(GameManager::kJustPlayedLevelKey);
    SaveManager::S().Save();
    Leave();
}

void GameScreen::Leave()
{
    m_pictureArea->Clear();
    // Reads the active picture, so it is sent before going back to the main screen.
    if (ActivePicture()) TAData::Event::level_end(ActivePicture()->SaveData().useBrushCount);
    GameManager::S().BackToMainScreen(false);
    // A picture ready at 100 and left at 111 is a long visit, as exactly 11 seconds count. Without
    // a start time there is no interstitial.
    if (m_dateTimeStart && Calendar::UnixNow() - *m_dateTimeStart >= kLongVisit)
        ADMgr::S().ShowInterstitialAD(kLeavingPlacement);
}

} // namespace Palwick
