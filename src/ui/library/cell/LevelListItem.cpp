/*
 * Shows one picture in a grid cell: its icon, marks, frame and press highlight, and opens the
 * picture on a tap. Cells are reused, so Reload may bring another picture at any time, and late
 * icons and delayed taps must not act on the wrong one. m_awaitedIcon names the icon asked for and
 * is empty when none is awaited; the loading indicator stays on while an icon is missing, which
 * RetryIcon uses as its cue. Icons arrive through the request's callback or through an update
 * event, and both end in ShowIcon.
 */
#include "ui/library/cell/LevelListItem.h"

#include "content/art/ResMgr.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "content/updates/UpdateMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/RynGameConfig.h"
#include "framework/events/EventSystem.h"
#include "framework/time/Timer.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/library/cell/LevelMarks.h"
#include "ui/popups/UIManager.h"
#include "ui/widgets/effects/ShadeColor.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr float kRetrySeconds = 5;
constexpr float kHighlightAlpha = 0.3f;
constexpr float kHighlightFadeSeconds = 0.5f;
/// Lets the highlight be drawn before the work of opening a picture starts.
constexpr float kTapDelay = 1.0f / 30;
constexpr float kTapSeconds = 1;

// Gives each cell a running number, which appears at the end of the debug text.
struct CellCounter : Service<CellCounter> {
    int made = 0;
};

// Completing a picture changes this name. Requests are compared by it, so an icon asked for before
// completion no longer matches afterwards.
std::string IconBundle(const LevelInfo& level)
{
    return level.completed ? level.configData.AssetFinishIconName() : level.configData.AssetIconName();
}

LevelStanding StandingOf(const LevelInfoPtr& level)
{
    const CardPickVersionBManager& feed = CardPickVersionBManager::S();
    const bool isSpecial = feed.IsSpecialLevel(level);
    return {
        .isCompleted = level->completed,
        .isPlaying = GameManager::S().IsLevelPlaying(level),
        .isRewarded = level->gotReward,
        .isChallenge = level->configData.IsChallengeLevel(),
        .isNewToday = feed.IsNewLevel(level->ConfigId()),
        .isSpecial = isSpecial,
        .isUnlocked = isSpecial && feed.IsUnlockedSpecialLevel(level),
    };
}

// The first match wins: an ad level that is also local gets the ad colour.
Color DebugColor(const LevelInfoPtr& level)
{
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    if (feed.IsAdLevel(level)) return Color::Hex(0xffeb04);
    if (DataManager::IsLevelResLocal(level->UniqueName())) return Color::Hex(0xff0000);
    return feed.IsChoiceLevel(level) ? Color::Hex(0x00ff00) : kBlack;
}

} // namespace

void LevelListItem::OnCreate()
{
    m_nId = ++CellCounter::S().made;
    GetNode().Get<Button>().pressedChanged.Add(this, &LevelListItem::OnPressedChanged);

    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::LevelUITextureUpdateEvent, this, &LevelListItem::OnIconUpdated);
    events.Register(eGameMessage::LevelIconInit, this, &LevelListItem::ForgetLevel);
    events.Register(ePropertyMessage::ChangeFrame, this, &LevelListItem::RefreshFrame);
}

void LevelListItem::OnStart()
{
    Timer::S().Post2Scale({this, &LevelListItem::RetryIcon}, kRetrySeconds, Timer::kForever);
}

void LevelListItem::OnPause(bool isPaused)
{
    if (isPaused) ResetHighlight();
}

void LevelListItem::Reload(CategoryType, LevelInfoPtr levelInfo, ConstData::eMainSubScreenType screenType, int)
{
    // A tap still waiting out its delay would otherwise open the new picture.
    m_tapSteps.Stop();
    // A grid renders all its cells again for each row that scrolls in, which must not restart their downloads.
    const bool isOnItsWay = levelInfo && levelInfo == m_levelInfo && m_awaitedIcon == IconBundle(*levelInfo);
    // Comes before m_levelInfo is replaced, because the cancellation is addressed to the old
    // picture.
    if (!isOnItsWay) CancelIconRequest();
    if (levelInfo != m_levelInfo) ResetHighlight();

    m_levelInfo = std::move(levelInfo);
    m_eScreenType = screenType;
    RefreshMarks();
    RefreshFrame();
    if (!isOnItsWay) RequestIcon();
    if (m_textDebug) RefreshDebugText();
}

void LevelListItem::RefreshMarks()
{
    // A cell without a picture gets default marks.
    const LevelMarks marks = m_levelInfo ? MarksFor(StandingOf(m_levelInfo), IsInMyWorks()) : LevelMarks();
    m_goCompletedIndicator->SetActive(marks.completed);
    m_goPlayedIndicator->SetActive(marks.played);
    m_goNewIndicator->SetActive(marks.isNew);
    m_goSpecialLocked->SetActive(marks.locked);
    m_goSpecialUnlocked->SetActive(marks.unlocked);
}

void LevelListItem::RefreshFrame()
{
    const BagItem* frame = IsInMyWorks() ? DataManager::S().GetSelectedBagFrame() : nullptr;
    m_imageFrame->SetActive(frame != nullptr);
    // Outside the player's own works, or with no frame selected, the frame stays hidden and
    // nothing is looked up.
    if (!frame) return;
    m_imageFrame->SetTexture(ResMgr::S().GetGameFrame(frame->AssetsName()));
    const ShadeColorInfo shade = ResMgr::S().GetGameFrameColor(frame->index).value_or(ShadeColorInfo{kWhite, kWhite});
    m_imageFrame->GetNode().Get<ShadeColor>().SetColor(shade.top, shade.bottom);
}

void LevelListItem::RefreshDebugText()
{
    m_textDebug->GetNode().Parent()->SetActive(m_levelInfo != nullptr);
    if (!m_levelInfo) return;
    const LevelResData& data = m_levelInfo->configData;
    m_textDebug->SetText(fmt::format("{} {}\n{}-{}-{}-{}-[{}]-{}@{}", data.UniqueName(), m_levelInfo->debugInfo,
        data.T1(), data.T2(), data.T3(), data.T4(), fmt::join(data.MainTag(), ","), data.Weight(), m_nId));
    m_textDebug->SetColor(DebugColor(m_levelInfo));
}

void LevelListItem::RequestIcon()
{
    m_rawImageIcon->SetActive(false);
    m_goLoadingIndicator->SetActive(m_levelInfo != nullptr);
    if (!m_levelInfo) return;

    // Set before the load starts, so that even an answer given at once finds the name and clears
    // it.
    m_awaitedIcon = IconBundle(*m_levelInfo);
    const auto arrived = [this, bundle = m_awaitedIcon](Ref<Texture> texture) {
        // The cell may have moved on to another picture meanwhile.
        if (!m_levelInfo || bundle != IconBundle(*m_levelInfo)) return;
        m_awaitedIcon.clear();
        ShowIcon(texture);
    };
    ResMgr::S().LoadLevelUIIcon(m_levelInfo, {this, arrived});
}

void LevelListItem::CancelIconRequest()
{
    // Empties the name and cancels only if an icon was awaited. A name is kept only along with a
    // picture, so m_levelInfo is not null here.
    if (!std::exchange(m_awaitedIcon, {}).empty()) ResMgr::S().CancelLoadUIIcon(m_levelInfo);
}

void LevelListItem::ShowIcon(Ref<Texture> texture)
{
    // The indicator stays on without a texture, so RetryIcon can ask again at a later tick.
    if (!texture) return;
    m_goLoadingIndicator->SetActive(false);
    m_rawImageIcon->SetTexture(texture);
    m_rawImageIcon->SetActive(true);
}

void LevelListItem::RetryIcon()
{
    if (!m_levelInfo || !m_goLoadingIndicator->IsActive()) return;
    // A bundle still loading is left to finish instead of being requested a second time.
    if (!UpdateMgr::S().GetAssetBundleIsLoading(IconBundle(*m_levelInfo))) RequestIcon();
}

void LevelListItem::OnIconUpdated(const Args& payload)
{
    // An update may carry any level's icon, so each cell picks out its own by pointer. A message
    // without a level gives null and matches no cell.
    if (m_levelInfo && payload.GetOr<LevelInfoPtr>(0) == m_levelInfo) ShowIcon(payload.GetOr<Ref<Texture>>(1));
}

// After this, the next Reload requests its icon even for the same picture, and an answer to the
// old request is dropped because the cell has no picture.
void LevelListItem::ForgetLevel()
{
    m_levelInfo = nullptr;
    m_awaitedIcon.clear();
    m_goLoadingIndicator->SetActive(false);
}

void LevelListItem::OnPressedChanged(bool isPressed)
{
    if (isPressed) {
        // Stops a fade left from the last press and restores the alpha, so that quick taps each
        // start at full highlight.
        ResetHighlight();
        m_imageSelect->SetActive(true);
    } else {
        Tweens::Fade(*m_imageSelect, 0, kHighlightFadeSeconds).Then(this, &LevelListItem::ResetHighlight);
    }
}

void LevelListItem::ResetHighlight()
{
    // The tween goes first, or it could go on changing the alpha set below.
    Tweens::Kill(*m_imageSelect);
    m_imageSelect->SetActive(false);
    m_imageSelect->SetAlpha(kHighlightAlpha);
}

// A second tap restarts the steps, so two taps within the short delay open the picture once.
void LevelListItem::OnClickButtonMain()
{
    m_tapSteps.Stop();
    m_tapSteps = StartRoutine(TapSteps());
}

Routine LevelListItem::TapSteps()
{
    co_await Seconds(kTapDelay);
    OpenLevel();
    co_await Seconds(kTapSeconds);
    ResetHighlight();
}

void LevelListItem::OpenLevel()
{
    // A copy: opening a picture may make the grid give this cell another.
    const LevelInfoPtr level = m_levelInfo;
    if (!level) return;
    if (RynGameConfig::Current().IsUnloadAllBundleUpdate()) ResMgr::S().UnloadAllUnCachedIconRes();
    GameManager::S().isEnterLevelPlayUnlockVideo = false;

    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    if (feed.IsSpecialLevel(level) && !feed.IsUnlockedSpecialLevel(level)) {
        // A locked special picture leads to the popup instead, and the feed is not told that the
        // player entered it.
        UIManager::S().ShowPopup(eUIPopupClassName::UnlockLevelPopup, {level});
        return;
    }
    GameManager::S().LevelSelected(level, IsInMyWorks());
    feed.UserEnterLevel(level);
}

} // namespace Palwick
