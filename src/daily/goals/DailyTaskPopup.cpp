/*
 * Shows the day's goals in rows and, above them, a box with its own reward. Refresh redraws box,
 * rows and bar on opening and at a new day, while CalimReward updates just the bar. Opening the
 * box pays first and animates afterwards. On closing, the popup sends events for the main UI to
 * refresh and may ask to be opened again for an unclaimed box.
 */
#include "daily/goals/DailyTaskPopup.h"

#include "daily/DailyAward.h"
#include "daily/Flourishes.h"
#include "daily/goals/DailyTaskPopupCell.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "player/experiments/ABTestManager.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

// Also the divisor of the box's bar: with 3 goals finished it stands at 3 / 4.
constexpr int kRows = 4;
constexpr int kBoxCoins = 20;
constexpr float kRowHeight = 128;
constexpr float kBoxSize = kTouchSize + Space::Small;
/// At the end of its bar. Once it is open there is no bar, and it stands in the middle.
constexpr float kClosedBoxX = (kDialogWidth - kBoxSize) / 2 - Space::Margin;

} // namespace

// The scroller is as high as 4 rows and the 3 gaps between them, so the rows fit without
// scrolling.
View DailyTaskPopup::Layout()
{
    const auto row = [this](int) { return Make<DailyTaskPopupCell>().Bind(m_cells).Height(kRowHeight); };
    // clang-format off
    return Dialog(Term("DailyGoals"), CloseButton().Named("ButtonClose").OnClick(this, &DailyTaskPopup::OnClickClose),
        Column(Space::Small,
            Box(Row(0, ProgressBar(BarFill(Colors::Gold).Bind(m_imageBoxBar)).Grow())
                    .As("BoxBar", m_bar).Fill({0, 0, kBoxSize + Space::Medium, 0}),
                Box(Shape(Colors::Gold, Corner::Round).As("BoxLight", m_imageBoxLight).Fill(),
                    Motif("gift", kTouchSize).Bind(m_closedBox),
                    Picture(Art("gift_open")).Size(kTouchSize).Bind(m_openedBox),
                    RedDot().Bind(m_imageBoxRedDot))
                    .Size(kBoxSize).At(Anchor::Center).As("ButtonBox", m_buttonBox)
                    .BlocksTouches().OnClick(this, &DailyTaskPopup::OnOpenBox)).Height(kBoxSize),
            Scroller(Axis::Vertical, Column(Space::Small, Times(kRows, row)))
                .Bind(m_scrollRect).Height(kRows * (kRowHeight + Space::Small) - Space::Small)),
        "target");
    // clang-format on
}

void DailyTaskPopup::Initialize()
{
    Popup::Initialize();
    EventSystem::S().Register(eGameMessage::NewDayRefresh, this, &DailyTaskPopup::OnNewDayRefresh);
}

void DailyTaskPopup::OnShowing(const Args&)
{
    EnableScrollRect(false);
    Refresh();
    DataManager::S().autoOpenDailyTaskPopup = false;
}

void DailyTaskPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
    EventSystem::S().Send(eGameMessage::RefreshMainUILevelInfo);
    DataManager& data = DataManager::S();
    // Asks for one automatic reopening while the box waits to be claimed. The second flag stops a
    // further request.
    if (data.HasTaskNewBoxFinishUnCalim() && !data.boxAutoOpenDailyTaskPopup)
        data.autoOpenDailyTaskPopup = data.boxAutoOpenDailyTaskPopup = true;
}

void DailyTaskPopup::OnNewDayRefresh()
{
    m_scrollRect->SetNormalizedPosition({0, 1});
    Refresh();
}

void DailyTaskPopup::EnableScrollRect(bool isEnabled)
{
    m_scrollRect->SetEnabled(isEnabled);
}

DailyGoals::Infos DailyTaskPopup::GetSortAllDailyTaskNewInfos()
{
    DailyGoals::Infos goals = DataManager::S().GetAllDailyTaskNewInfos();
    // False sorts before true: finished goals waiting to be claimed come first, then started ones,
    // then those at 0, then claimed ones. The id settles ties, as the sort by itself keeps no
    // order among equals.
    std::ranges::sort(goals, {}, [](const auto& goal) {
        return std::tuple(goal->IsCalimed(), !goal->IsFinished(), goal->FinishCount() == 0, goal->ConfigData().id);
    });
    return goals;
}

void DailyTaskPopup::Refresh()
{
    RefreshBox();
    RefreshTaskCells();
    RefreshBoxBar();
}

void DailyTaskPopup::RefreshTaskCells()
{
    const DailyGoals::Infos goals = GetSortAllDailyTaskNewInfos();
    std::vector<Ref<Text>> titles;
    for (size_t i = 0; i < std::min(goals.size(), m_cells.size()); ++i) {
        m_cells[i]->Refresh(goals[i], *this);
        titles.push_back(m_cells[i]->Title());
    }
    ShareOneSize(GetNode(), titles);
}

void DailyTaskPopup::RefreshBox()
{
    const bool isOpened = DailyGoals::dailyTaskNewBox.IsOn();
    const bool isReady = DataManager::S().HasTaskNewBoxFinishUnCalim();
    m_closedBox->SetActive(!isOpened);
    m_openedBox->SetActive(isOpened);
    m_bar->SetActive(!isOpened);
    m_buttonBox->SetAnchoredX(isOpened ? 0 : kClosedBoxX);
    m_imageBoxRedDot->SetActive(isReady);
    m_imageBoxLight->SetActive(isReady);
    // The loop has no end, and a killed one can stop anywhere between its two ends, so alpha and
    // scale are reset below before a new one begins.
    m_glow.Kill();
    if (!isReady) return;
    m_imageBoxLight->SetAlpha(1);
    m_imageBoxLight->GetNode().SetScale(1);
    m_glow = Sequence(*this)
                 .Append(Tweens::Scale(m_imageBoxLight, 1.2f, 0.5f))
                 .Join(Tweens::Fade(*m_imageBoxLight, 0.2f, 0.5f))
                 .Looping(kForever, Loop::Yoyo);
}

void DailyTaskPopup::RefreshBoxBar()
{
    m_imageBoxBar->SetFillAmount(static_cast<float>(DataManager::S().GetTaskNewFinishedCount()) / kRows);
}

// Leaves the rows in their order, so a claimed goal does not jump away until the next Refresh.
void DailyTaskPopup::CalimReward()
{
    EventSystem::S().Send(eGameMessage::RefreshMainUILevelInfo);
    RefreshBoxBar();
}

void DailyTaskPopup::OnOpenBox()
{
    using Currency = ConstData::eCurrencyId;
    if (!IsOpen() || !DataManager::S().HasTaskNewBoxFinishUnCalim()) return;
    const DailyAward award{
        {Currency::Coin, ABTestManager::HasBrush() ? Currency::Brush : Currency::Hint}, {kBoxCoins, 1}};
    // The box is marked and paid before the animation, so breaking off the animation cannot cost
    // the reward.
    DailyGoals::dailyTaskNewBox.Set(1);
    award.Pay(true);
    RefreshBox();
    StartRoutine(ShowBoxOpening(award));
}

// Takes the award by value, because OnOpenBox's local is gone while the routine still waits.
Routine DailyTaskPopup::ShowBoxOpening(DailyAward award)
{
    const InputBlock block;
    // RefreshBox has already drawn the opened box in the middle, so the closed one is put back at
    // its old place to start from.
    m_openedBox->SetActive(false);
    m_closedBox->SetActive(true);
    m_buttonBox->SetAnchoredX(kClosedBoxX);
    Tweens::MoveAnchoredX(m_buttonBox, 0, 0.4f);
    Tweens::PunchRotation(m_closedBox, 18, 0.7f);
    // The slide of 0.4 s and the shake of 0.7 s are not awaited; this wait covers the longer one.
    co_await Seconds(0.7f);
    m_closedBox->SetActive(false);
    PopIn(m_openedBox);
    BurstStars(GetNode(), m_buttonBox->WorldPosition());
    co_await Seconds(0.8f);
    const auto closed = [this](bool, const Args&) { RefreshBox(); };
    UIManager::S().ShowPopup(
        eUIPopupClassName::CommonReward, award.PopupInputs(m_buttonBox->WorldPosition()), {this, closed});
}

} // namespace Palwick
