/*
 * Runs the hint and brush buttons beside the picture, including their price, the offer of a
 * rewarded video and the tips for when they cannot help. A hint is dealt with at once by zooming
 * in on a region. A brush goes from the click through UseBrush to GameManager, and painting starts
 * when the AutoColoring message reaches OnAutoColoring. Initialize must come first, because it
 * connects the screen, the brush's fill and that message.
 */
#include "play/tools/GameTools.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "engine/anim/Skeleton.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/RewardedVideo.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/screen/GameScreen.h"
#include "play/tools/Brush.h"
#include "play/tools/BrushRules.h"
#include "play/tools/FadingTip.h"
#include "play/tools/ToolButton.h"
#include "play/tools/ToolLooks.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "player/experiments/ABTestManager.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

using ConstData::eCurrencyId;

namespace {

constexpr int kBrushPlacement = 45;
constexpr float kFaceSize = 52;
constexpr Vec2 kHintPlace{-64, -60};
constexpr Vec2 kBrushPlace{-64, -156};
// Keeps the tips above the palette, which takes up the bottom of the screen.
constexpr Vec2 kTipInset{0, ColorList::kHeight + Space::Large};

void AddBrush()
{
    DataManager::S().AddCurrency(eCurrencyId::Brush, 1, true);
}

} // namespace

View GameTools::Layout()
{
    // clang-format off
    return Box(
        Make<ToolButton>(eCurrencyId::Hint, Wagging(Motif("bulb", kFaceSize)).Bind(m_animatorHint))
            .As("ButtonHint", m_buttonHint).OnClick(this, &GameTools::OnClickButtonHint)
            .At(Anchor::TopRight, kHintPlace),
        Make<ToolButton>(eCurrencyId::Brush, SweepingBrush(kFaceSize).Bind(m_brushAnimation))
            .As("ButtonBrush", m_buttonBrush).OnClick(this, &GameTools::OnClickButtonBrush)
            .At(Anchor::TopRight, kBrushPlace),
        Make<FadingTip>(Term("SelectColorTips")).As("SelectColorTips", m_selectColorTips)
            .Pin(Anchor::Bottom, kTipInset),
        Make<FadingTip>(Term("AutoColoringFaildTips")).As("AutoColoringFaildTips", m_autoColoringFaildTips)
            .Pin(Anchor::Bottom, kTipInset))
        .With<Brush>().Bind(m_brush);
    // clang-format on
}

void GameTools::Initialize(GameScreen& screen)
{
    m_screen = screen;
    // The brush fills regions through the screen's own click handler, so its work takes the same
    // path as a player's.
    m_brush->fill = {&screen, &GameScreen::OnRegionClicked};
    m_buttonHint->gained.Add(this, [this] {
        // A single wag would break into the loop, so it plays only while the loop is off.
        if (!m_animatorHint->GetBool(kIsLoop)) m_animatorHint->Play(kWagOnce);
    });
    EventSystem::S().Register(eGameMessage::AutoColoring, this, &GameTools::OnAutoColoring);
}

void GameTools::ShowButtons()
{
    m_buttonHint->SetActive(true);
    // The brush button depends on the experiment, while the hint button always appears.
    m_buttonBrush->SetActive(ABTestManager::HasBrush());
    m_buttonHint->recvChangeHint({eCurrencyId::Hint});
    m_buttonBrush->recvChangeHint({eCurrencyId::Brush});
    m_selectColorTips->Clear();
    m_autoColoringFaildTips->Clear();
}

void GameTools::HideButtons()
{
    m_buttonHint->SetActive(false);
    m_buttonBrush->SetActive(false);
}

void GameTools::StopBrush()
{
    m_brush->Stop();
}

void GameTools::ShowSelectColorTips()
{
    // Both tips are pinned to the same spot, so the other one has to go first.
    m_autoColoringFaildTips->Clear();
    m_selectColorTips->Show();
}

void GameTools::ShowAutoColoringFaildTips()
{
    m_selectColorTips->Clear();
    m_autoColoringFaildTips->Show();
}

void GameTools::SetHintLooping(bool isLooping)
{
    m_animatorHint->SetBool(kIsLoop, isLooping);
}

void GameTools::StopToolButtonSequence()
{
    m_buttonHint->Settle();
    m_buttonBrush->Settle();
}

void GameTools::OnClickButtonHint()
{
    // Sent before any check, so listeners hear of a click that leads to no hint too.
    hintClicked();
    LevelInfo* picture = GameManager::S().LoadedPicture();
    if (!picture) return;
    const ColorList& palette = m_screen->GetColorList();
    if (!palette.HasSelectColorItem()) return ShowSelectColorTips();
    const int regionId = picture->GetSmallestUncoloredRegion(palette.SelectedColorIndex());
    const Region* region = picture->FileData()->FindRegion(regionId);
    // Checked before the price is taken, so a colour with nothing left to find costs no hint.
    if (!region) return;

    if (!DataManager::S().TrySpendCurrency(eCurrencyId::Hint, 1)) {
        UIManager::S().ShowPopup(eUIPopupClassName::ADHintPopup);
        return;
    }
    // The hint is paid for by now, and only from here on do the counts of the picture, the daily
    // task and the catalogue change.
    m_screen->GetPictureArea().ZoomInOnRegion(*region);
    ++picture->SaveData().useHintCount;
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem);
    LevelManager::S().AddUseHintRecord(picture->ConfigId(), 1);
}

void GameTools::OnClickButtonBrush()
{
    LevelInfo* picture = GameManager::S().LoadedPicture();
    if (!picture) return;
    // With two uses allowed, the third click is refused here, before a brush could be spent.
    if (picture->SaveData().useBrushCount >= kBrushUsesPerPicture) return RefuseBrush();
    if (!DataManager::S().TrySpendCurrency(eCurrencyId::Brush, 1)) return OfferBrushUse(*picture);
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem);
    UseBrush(*picture);
}

void GameTools::OfferBrushUse(const LevelInfo& picture)
{
    // The video may outlast both this widget and the picture. The widget is therefore tested again
    // when the reward comes, and the picture is remembered by its id and not by its address.
    const auto pay = [tools = Ref<GameTools>(*this), id = picture.ConfigId()] {
        LevelInfo* current = tools ? GameManager::S().LoadedPicture() : nullptr;
        // A player who has left the picture meanwhile keeps the brush for later.
        if (current && current->ConfigId() == id)
            tools->UseBrush(*current);
        else
            AddBrush();
    };
    // The reward is used straight away on the same picture, without passing through the player's
    // stock.
    RewardedVideo{.adId = kBrushPlacement, .pay = pay}.Show();
}

void GameTools::RefuseBrush()
{
    // The tip comes once the video has ended, watched or not, since the brush stays refused for
    // this picture.
    const auto ended = [this](bool /*isWatched*/) { ShowAutoColoringFaildTips(); };
    // A player without a brush may still earn one for another picture.
    const RewardedVideo video{.adId = kBrushPlacement, .pay = AddBrush, .ended = {this, ended}};
    // The order matters: a player who still has a brush gets the tip without a video. Otherwise
    // the video is tried, and the tip shows at once only if the video cannot.
    if (DataManager::S().GetCurrencyCount(eCurrencyId::Brush) > 0 || !video.Show()) ShowAutoColoringFaildTips();
}

void GameTools::UseBrush(LevelInfo& picture)
{
    ++picture.SaveData().useBrushCount;
    TAData::Event::bucket_change(picture.UniqueName());
    // Comes before the painting starts, so that the brush finds a colour already selected.
    TryAutoSelectColor(picture);
    GameManager::S().AutoColoring();
}

void GameTools::TryAutoSelectColor(LevelInfo& picture)
{
    // A colour that the player has chosen is kept, and 0 counts as one.
    if (GameManager::S().selectedColorIndex >= 0) return;
    int color = 0;
    // Finds the first colour with work left: with 0, 1 and 2 complete it stops at 3. The bound is
    // tested first, so no index past the last colour is asked about.
    while (color < picture.AllColorCount() && picture.IsColorComplete(color))
        ++color;
    // When every colour is complete the search ends at the count, which is no valid index, so 0 is
    // taken instead.
    m_screen->GetColorList().SelectColorByRegion(color < picture.AllColorCount() ? color : 0);
}

void GameTools::OnAutoColoring(const Args& message)
{
    m_brushAnimation->Play(kBrushSweep);
    // The brush waits half a second before its first region, which leaves time for this zoom.
    m_screen->GetPictureArea().ResetZoomScaleToOne();
    // A message without a region list still plays the sweep and resets the zoom, but nothing is
    // painted.
    if (const auto* regions = message.Find<RegionList>(0)) m_brush->Run(*regions);
}

} // namespace Palwick
