/*
 * Runs a visit to the colouring screen from loading to the last fill. `Initialize` connects the
 * loading messages and the widgets' delegates; `OnLevelLoading` then empties the screen and
 * `OnLevelLoadFinished` sets it up for the picture. A tap or the brush asks `GameManager` for a
 * fill, and `ShowFill` passes a successful one on to the palette, the picture, the progress and
 * the offers. The fill that completes the picture starts the routine that ends the visit.
 */
#include "play/screen/GameScreen.h"

#include "content/caches/LevelCacheManager.h"
#include "content/level/LevelInfo.h"
#include "content/level/Region.h"
#include "engine/core/Calendar.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Group.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/FixBanner.h"
#include "play/offers/GameOffers.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/screen/DownloadCover.h"
#include "play/screen/ProgressDisplay.h"
#include "play/screen/ResultPicture.h"
#include "play/screen/TestButtons.h"
#include "play/screen/VisitRecords.h"
#include "play/tools/GameTools.h"
#include "player/analytics/Player.h"
#include "rewards/complete/LevelCompleteUIB.h"
#include "ui/animation/UIAnimation.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/settings/PlayerSettings.h"

namespace Palwick {
namespace {

constexpr int kNoColor = -1;
constexpr int kBannerPlacement = 1;
/// Beyond this the way back to the whole picture is offered.
constexpr float kResetZoomFrom = 1.5f;

} // namespace

GameScreen::GameScreen() : Screen(ScreenManager::kGameScreenId) {}

void GameScreen::Initialize()
{
    Screen::Initialize();
    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::LevelLoadingEvent, this, &GameScreen::OnLevelLoading);
    events.Register(eGameMessage::LevelLoadFinishedEvent, this, &GameScreen::OnLevelLoadFinished);

    m_pictureArea->Initialize();
    m_pictureArea->onPixelClicked = {this, &GameScreen::OnPixelClicked};
    m_pictureArea->onPixelLongClicked = {this, &GameScreen::GetClickRegion};
    m_pictureArea->onZoomed = {this, &GameScreen::OnZoomed};

    m_colorList->Initialize();
    // The palette tells the picture directly; the screen asks the palette for the selected colour
    // when a tap comes.
    m_colorList->onColorSelected = {m_pictureArea.Get(), &PictureArea::SetSelectedRegion};

    m_tools->Initialize(*this);
    m_offers->Initialize(*this, *m_tools);

    m_testButtons->Initialize(*m_pictureArea);
    // Goes straight to the win, without the zoom back and the pause that follow a last fill by
    // hand.
    m_testButtons->onFinish = {this, [this] { LevelCompleted(GameManager::S().AutoFinish()); }};
    m_testButtons->onFinishForArt = {this, &GameScreen::FinishForArt};

    m_levelCompleteUIB->Initialize(*m_resultPicture, *m_gameplayUI);
}

void GameScreen::OnShowing(const std::string& /*from*/)
{
    Input::S().SetMultiTouch(true);
    ADMgr& ads = ADMgr::S();
    // Set either way, so that a banner left showing goes when none is granted here.
    if (ads.AskForABanner(kBannerPlacement, false))
        ads.ShowBanner(kBannerPlacement);
    else
        ads.HideBanner();
    m_fixBanner->EnableAfterFirstWin();
    m_tools->ShowButtons();
}

void GameScreen::OnHiding()
{
    // Also drops an ending that is still in one of its pauses, which would otherwise go on behind
    // another screen.
    StopRoutines();
    StopToolsAndOffers();
    m_downloadCover->OnHiding();
    m_progress->OnHiding();
    m_levelCompleteUIB->OnHiding();
    m_levelLoadingIndicator->SetActive(false);
}

void GameScreen::StopToolsAndOffers()
{
    m_tools->StopBrush();
    m_offers->StopAllVideoTimer();
}

void GameScreen::ResetUI()
{
    // Fades still under way go first, or they would overwrite the values set below.
    UIAnimation::DestroyAllAnimations(m_gameplayUI);
    UIAnimation::DestroyAllAnimations(m_goWinBG);
    m_gameplayUI->SetShown(true);
    m_goWinBG->SetAlpha(0);
    m_progress->Reset(ActivePicture());
    m_levelCompleteUIB->ResetUI();
    m_buttonResetZoom->SetActive(false);
}

void GameScreen::OnLevelLoading()
{
    StopToolsAndOffers();
    m_levelLoadingIndicator->SetActive(true);
    // The way out while the picture loads. It stays if loading fails.
    m_buttonLoadErrorBack->SetActive(true);
    m_pictureArea->Clear();
    m_colorList->Clear();
    m_bColoredOnce = false;
    // Without a start time `Leave` shows no interstitial, so turning back during loading brings
    // none.
    m_dateTimeStart.reset();
    ResetUI();
    m_colorList->SetActive(false);
}

void GameScreen::OnLevelLoadFinished(const Args& message)
{
    m_levelLoadingIndicator->SetActive(false);
    const LevelInfoPtr picture = ActivePicture();
    // After a failure the screen stays empty, with the back button from `OnLevelLoading` still up.
    if (!message.GetOr<bool>(0) || !picture) return;

    UIManager::S().HidePopup(eUIPopupClassName::TopBar, false);
    m_buttonLoadErrorBack->SetActive(false);
    m_bColoredOnce = false;
    m_pictureArea->Setup(kNoColor);
    m_colorList->SetActive(true);
    m_colorList->Setup(kNoColor);
    // Called by hand because the outline depends on the new picture's own line settings, and no
    // gesture has reported a zoom yet.
    OnZoomed();
    ResetUI();
    m_dateTimeStart = Calendar::UnixNow();
    m_tools->ShowButtons();
    m_offers->StartAllVideoTimer(*picture);

    RecordVisitBegun(picture);
    LevelCacheManager::S().StartCachingLevelFinishIconBundle(picture);
    if (picture->configData.IsChallengeLevel()) m_progress->OnChallengeEntered(picture);

    // With nothing left to fill, no tap could bring about the ending, so it starts here.
    if (const std::optional<bool> hasReward = GameManager::S().CompleteIfNothingLeft()) {
        Preferences::DeleteKey(GameManager::kJustPlayedLevelKey);
        StartRoutine(WaitToFillOverAndCompleted(*hasReward));
    }
}

void GameScreen::OnPixelClicked(int x, int y, Vec2 /*screenPosition*/)
{
    if (!ActivePicture()) return;
    // Nothing comes back when the tap fills no region; the player may then get a tip about
    // selecting a colour.
    const std::optional<RegionFill> fill = GameManager::S().TryColorRegion(x, y, m_colorList->SelectedColorIndex());
    if (!fill) {
        if (!GameManager::S().triggerSelectColorTip) m_tools->ShowSelectColorTips();
        return;
    }
    ShowFill(*fill);
    // Has to follow `ShowFill`, which writes this key at every fill; the other way round, a
    // finished picture would stay noted as just played.
    if (fill->levelCompleted)
        Preferences::DeleteKey(GameManager::kJustPlayedLevelKey);
    else
        m_offers->OnTapFill(*ActivePicture());
    // Counts taps that filled a region. The brush comes in through `OnRegionClicked` and is not
    // counted.
    Player::total_plays.Add();
}

std::optional<RegionFill> GameScreen::OnRegionClicked(const Region& region)
{
    const std::optional<RegionFill> fill = GameManager::S().TryColorRegion(&region);
    if (fill) ShowFill(*fill);
    return fill;
}

// Shared by taps and the brush. What holds for taps alone, such as `OnTapFill`, belongs in
// `OnPixelClicked`.
void GameScreen::ShowFill(const RegionFill& fill)
{
    m_bColoredOnce = true;
    m_colorList->CheckCompleted(m_colorList->SelectedColorIndex(), fill.levelCompleted);
    m_pictureArea->NotifyRegionColored(*fill.region);
    // The setting decides about the filling effect alone; the picture has been told of the fill
    // already.
    if (PlayerSettings::kShowColorFilling.Get() == 1) m_pictureArea->ShowFilling(*fill.region);
    m_progress->OnRegionColored(ActivePicture());
    // Kept until the picture is finished by a tap or its thumbnail is saved on the way out.
    Preferences::SetInt(GameManager::kJustPlayedLevelKey, ActivePicture()->ConfigId());
    m_offers->OnFill();
    if (fill.levelCompleted) StartRoutine(WaitToFillOverAndCompleted(fill.hasReward));
}

// A long press picks the colour of the region under the finger. It does nothing where there is no
// region or that colour is selected already.
void GameScreen::GetClickRegion(int x, int y)
{
    const Region* region = GameManager::S().GetAutoRegionAt(x, y);
    if (region && region->colorIndex != m_colorList->SelectedColorIndex())
        m_colorList->SelectColorByRegion(region->colorIndex);
}

void GameScreen::OnZoomed()
{
    const float zoom = m_pictureArea->GetZoomScale();
    // Comes before the check for a picture, so the button follows the zoom even without one.
    m_buttonResetZoom->SetActive(zoom > kResetZoomFrom);
    if (!ActivePicture()) return;
    const LevelResData& config = ActivePicture()->configData;
    const float range = m_pictureArea->GetMaxZoom() - m_pictureArea->GetMinZoom();
    // With limits of 1 and 5, a zoom of 2 gives 0.25, and so a threshold a quarter of the way from
    // `LineMax` to `LineMin`. Equal limits would divide by zero, so they count as fully zoomed
    // out.
    const float share = range > 0 ? Clamp01((zoom - m_pictureArea->GetMinZoom()) / range) : 0;
    m_pictureArea->SetOutlineShaderEdgeAlphaThreshold(Lerp(config.LineMax(), config.LineMin(), share), zoom);
}

} // namespace Palwick
