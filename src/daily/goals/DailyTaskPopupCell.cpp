/*
 * Shows one daily goal as a row, pays its reward and sends the player to where it can be advanced.
 * Refresh hands over the goal and the popup that owns the row, and the click handlers rely on
 * both, so it has to run before a button is used. A claim pays first, then goes through one or two
 * popups, and ends with a stamp after which the owning popup is told. Playing either shows a
 * rewarded video over the open popup or closes the popup and switches the home tab.
 */
#include "daily/goals/DailyTaskPopupCell.h"

#include "daily/Flourishes.h"
#include "daily/goals/DailyTaskPopup.h"
#include "engine/anim/Tweens.h"
#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "player/state/LevelUpGift.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/MainScreen.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

using Condition = DailyTaskNewConditionType;
using Currency = ConstData::eCurrencyId;

constexpr int kAdId = 28;
constexpr float kButtonWidth = 132;

// Does nothing when there is no current main screen.
void ShowHomeTab(const char* id)
{
    if (MainScreen* home = MainScreen::Current()) home->ShowSubScreen(id);
}

} // namespace

View DailyTaskPopupCell::Layout()
{
    // clang-format off
    return Well(Row(Space::Large,
        Column(Space::Small,
            LeftAligned(Strong("")).As("TextTitle", m_textTitle),
            ProgressBar(BarFill().Bind(m_imgBar))
                .Holding(Shape(Colors::Page).Size(kLineWidth, kBarHeight).As("ImgGap", m_imgGap)),
            Row(Space::Medium,
                RewardRow("coin", Caption("").As("TextCoin", m_textCoin), IconSize::Small),
                RewardRow("trophy", Caption("").As("TextExp", m_textExp), IconSize::Small),
                Spacer(),
                Caption("").As("TextCount", m_textCount))).Grow(),
        Box(ClaimButton(Term("Claim"), ButtonSize::Compact).As("ButtonAward", m_goAward).Width(kButtonWidth)
                .Holding(RedDot()).OnClick(this, &DailyTaskPopupCell::OnClickAward),
            SecondaryButton(Term("Go"), ButtonSize::Compact).As("ButtonPlay", m_goPlay).Width(kButtonWidth)
                .Holding(IconBadge("play_arrow", Colors::Gold, IconSize::Small).Bind(m_imgPlayAd).At({1, 1}, {-12, -8}))
                .OnClick(this, &DailyTaskPopupCell::OnClickPlay),
            IconBadge("check", Colors::Green, IconSize::Large).Alpha().As("ImageComplete", m_imageComplete))
            .Size(kButtonWidth, kTouchSize)).Padding(Space::Medium));
    // clang-format on
}

// Binds the row to a goal and redraws it from that goal's state. It can be called again with
// another goal, so each part that depends on the state is set both ways here.
void DailyTaskPopupCell::Refresh(std::shared_ptr<DailyTaskNewInfo> info, DailyTaskPopup& pop)
{
    m_taskInfo = std::move(info);
    m_popUp = pop;
    const DailyTaskNewData& goal = m_taskInfo->ConfigData();
    GetNode().SetName("Goal" + std::to_string(goal.id));
    m_textTitle->SetText(Term(std::string(goal.title)));
    m_textExp->SetText(Gain(goal.exp));
    m_textCoin->SetText(Gain(goal.coin));
    // Both counts are cast, since whole-number division would keep the bar at 0 until the goal was
    // reached: 3 of 5 gives 0.6. conditionValue has to be above 0.
    m_imgBar->SetFillAmount(static_cast<float>(m_taskInfo->FinishCount()) / static_cast<float>(goal.conditionValue));
    m_textCount->SetText(fmt::format("{}/{}", m_taskInfo->FinishCount(), goal.conditionValue));
    // A goal of a single step has nothing for the gap to divide.
    m_imgGap->SetActive(goal.conditionValue > 1);
    m_imageComplete->SetActive(m_taskInfo->IsCalimed());
    m_goAward->SetActive(m_taskInfo->IsClaimable());
    m_goPlay->SetActive(!m_taskInfo->IsFinished() && !m_taskInfo->IsCalimed());
    m_imgPlayAd->SetActive(goal.conditionType == Condition::WatchVideo);
}

// Pays out at once and leaves the popups as mere display, so the reward doesn't depend on how or
// when they are closed.
void DailyTaskPopupCell::OnClickAward()
{
    // A claimed goal, or a popup that is no longer open, must not pay. Hiding the button next
    // keeps it from being pressed again while the popups are up.
    if (!m_popUp->IsOpen() || !m_taskInfo->IsClaimable()) return;
    m_goAward->SetActive(false);
    DataManager& data = DataManager::S();
    const DailyTaskNewData goal = m_taskInfo->ConfigData();
    data.AddCurrency(Currency::Coin, goal.coin, true);
    const bool isLevelUp = data.AddExpNew(goal.exp);
    // Read after AddExpNew, so the gift is looked up for the level just reached.
    const Currency gift = LevelUpGift(data.Level());
    if (isLevelUp) data.AddCurrency(gift, 1, true);
    m_taskInfo->CalimReward();

    // The stamp waits for the last popup to close. After a level-up the chain is award popup,
    // LevelUp popup, stamp; otherwise LevelUp is left out.
    const auto stamp = [this](bool, const Args&) { StartRoutine(PlayCompletedAnimation()); };
    const auto levelUp = [this, stamp, gift](bool, const Args&) {
        UIManager::S().ShowPopup(eUIPopupClassName::LevelUp, {gift == Currency::Brush ? 1 : 0}, {this, stamp});
    };
    UIManager::S().ShowPopup(eUIPopupClassName::DailyTaskAwardPopup, {goal.exp, goal.coin},
        isLevelUp ? Popup::PopupClosed(this, levelUp) : Popup::PopupClosed(this, stamp));
}

Routine DailyTaskPopupCell::PlayCompletedAnimation()
{
    // A new day may have given the row another goal meanwhile.
    if (m_taskInfo->IsCalimed()) {
        // The list is held still while the row is stamped, and freed before the popup is told of
        // the claim.
        m_popUp->EnableScrollRect(false);
        co_await StampDown(m_imageComplete, 2, 10, 0.3f);
        co_await Jolt(GetNode(), 30);
        m_popUp->EnableScrollRect(true);
    }
    // Reached with or without the stamp, so the popup hears of the claim even when the row has
    // changed its goal.
    m_popUp->CalimReward();
}

void DailyTaskPopupCell::OnClickPlay()
{
    if (!m_popUp->IsOpen() || m_taskInfo->IsFinished()) return;
    const Condition condition = m_taskInfo->ConfigData().conditionType;
    if (condition == Condition::WatchVideo) return WatchVideo();
    m_popUp->OnClickClose();
    // The delay runs on UIManager rather than on this row, whose popup has just been told to
    // close.
    if (condition == Condition::EnterChallenge)
        Tweens::Delay(UIManager::S(), 0.3f, [] { ShowHomeTab(kChallengeTabId); });
    else
        ShowHomeTab(kLibraryTabId);
}

// Blocks input from before the video is asked for until it has ended or failed to show.
void DailyTaskPopupCell::WatchVideo()
{
    // Set before Show, so that a callback arriving during that call would find a block to lift.
    m_videoBlock.emplace();
    const auto ended = [this](bool isWatched) {
        m_videoBlock.reset();
        if (isWatched) m_popUp->Refresh();
    };
    // If the video can't be shown the block is lifted here. Resetting an already empty optional
    // does nothing, so the two resets can't clash.
    if (!RewardedVideo{.adId = kAdId, .ended = {this, ended}}.Show()) m_videoBlock.reset();
}

} // namespace Palwick
