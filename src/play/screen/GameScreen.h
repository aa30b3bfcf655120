#pragma once

#include "content/level/LevelInfoPtr.h"
#include "play/controller/GameManager.h"
#include "ui/screens/Screen.h"

namespace Palwick {

class ColorList;
class DownloadCover;
class FixBanner;
class GameOffers;
class GameTools;
class LevelCompleteUIB;
class PictureArea;
class ProgressDisplay;
class ResultPicture;
class TestButtons;

/// The screen on which a picture is coloured. It turns taps into fills, tells its widgets of each, and ends the visit:
/// by handing over to the level-complete view, or by going back. The `ScreenManager` owns it.
class GameScreen : public Screen {
public:
    GameScreen();

    void Initialize() override;
    void ResetUI();

    /// A fill by the brush, whatever colour is selected. Nothing when the region was filled already.
    std::optional<RegionFill> OnRegionClicked(const Region& region);
    void OnClickForceBack();

    PictureArea& GetPictureArea() const { return *m_pictureArea; }
    ColorList& GetColorList() const { return *m_colorList; }

private:
    View Layout() override;
    View GameplayLayout();
    void OnShowing(const std::string& from) override;
    void OnHiding() override;

    static const LevelInfoPtr& ActivePicture() { return GameManager::S().ActiveLevelInfo(); }

    // Loading and colouring.
    void OnLevelLoading();
    void OnLevelLoadFinished(const Args& message);
    void OnPixelClicked(int x, int y, Vec2 screenPosition);
    void ShowFill(const RegionFill& fill);
    void StopToolsAndOffers();
    void GetClickRegion(int x, int y);
    void OnZoomed();

    // Finishing.
    Routine WaitToFillOverAndCompleted(bool hasReward);
    void LevelCompleted(bool hasReward);
    Routine PlayWinAnimation();
    void FinishForArt();
    void SetupPlayRecording(const LevelInfoPtr& picture, float scale);

    // Leaving.
    Routine StoreThumbnailAndLeave();
    void GetPlayingUITexture(Delegate<void(LevelInfoPtr, std::unique_ptr<Texture>)> onTextureLoaded);
    void OnThumbnailRendered(LevelInfoPtr picture, std::unique_ptr<Texture> thumbnail);
    void Leave();

    Ref<Group> m_goWinBG;
    Ref<PictureArea> m_pictureArea;
    /// Everything that is used while colouring.
    Ref<Group> m_gameplayUI;
    Ref<ProgressDisplay> m_progress;
    Ref<ColorList> m_colorList;
    Ref<GameTools> m_tools;
    Ref<GameOffers> m_offers;
    Ref<Node> m_buttonResetZoom;
    Ref<TestButtons> m_testButtons;
    Ref<ResultPicture> m_resultPicture;
    Ref<LevelCompleteUIB> m_levelCompleteUIB;
    Ref<Node> m_levelLoadingIndicator;
    Ref<Node> m_buttonLoadErrorBack;
    Ref<DownloadCover> m_downloadCover;
    Ref<FixBanner> m_fixBanner;

    /// A region has been filled during this visit.
    bool m_bColoredOnce = false;
    /// Unix seconds at which the picture was ready; nothing until it is.
    std::optional<double> m_dateTimeStart;
};

} // namespace Palwick
