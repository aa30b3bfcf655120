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

constexpr int kRows = 4;
constexpr int kBoxCoins = 20;

} // namespace

View DailyTaskPopup::Layout()
{
    const auto row = [this](int) { return Make<DailyTaskPopupCell>().Bind(m_cells); };
    // clang-format off
    return Dialog(Term("DailyGoals"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Small,
            Row(Space::Medium,
                ProgressBar(BarFill(Colors::Gold).Bind(m_imageBoxBar)).Bind(m_bar).Grow(),
                Box(Shape(Colors::Gold, Corner::Round).Bind(m_imageBoxLight).Fill(),
                    Motif("gift", kTouchSize).Bind(m_closedBox),
                    Picture(Art("gift_open")).Size(kTouchSize).Bind(m_openedBox),
                    RedDot().Bind(m_imageBoxRedDot))
                    .Size(kTouchSize + Space::Small).As("ButtonBox", m_buttonBox).BlocksTouches().OnClick(this, &DailyTaskPopup::OnOpenBox))
                .Justified(Align::Center),
            Times(kRows, row)),
        "target");
    // clang-format on
}

void DailyTaskPopup::Initialize()
{
    Popup::Initialize();
    EventSystem::S().Register(eGameMessage::NewDayRefresh, this, &DailyTaskPopup::Refresh);
}

void DailyTaskPopup::OnShowing(const Args&)
{
    Refresh();
    DataManager::S().autoOpenDailyTaskPopup = false;
}

void DailyTaskPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
    EventSystem::S().Send(eGameMessage::RefreshMainUILevelInfo);
    DataManager& data = DataManager::S();
    if (data.HasTaskNewBoxFinishUnCalim() && !data.boxAutoOpenDailyTaskPopup)
        data.autoOpenDailyTaskPopup = data.boxAutoOpenDailyTaskPopup = true;
}

DailyGoals::Infos DailyTaskPopup::GetSortAllDailyTaskNewInfos()
{
    DailyGoals::Infos goals = DataManager::S().GetAllDailyTaskNewInfos();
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
    for (size_t i = 0; i < std::min(goals.size(), m_cells.size()); ++i)
        m_cells[i]->Refresh(goals[i], *this);
}

void DailyTaskPopup::RefreshBox()
{
    const bool isOpened = DailyGoals::dailyTaskNewBox.IsOn();
    const bool isReady = DataManager::S().HasTaskNewBoxFinishUnCalim();
    m_closedBox->SetActive(!isOpened);
    m_openedBox->SetActive(isOpened);
    m_bar->SetActive(!isOpened);
    m_imageBoxRedDot->SetActive(isReady);
    m_imageBoxLight->SetActive(isReady);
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
    DailyGoals::dailyTaskNewBox.Set(1);
    award.Pay(true);
    RefreshBox();
    StartRoutine(ShowBoxOpening(award.PopupInputs(m_buttonBox->WorldPosition())));
}

Routine DailyTaskPopup::ShowBoxOpening(Args rewardInputs)
{
    const InputBlock block;
    m_openedBox->SetActive(false);
    m_closedBox->SetActive(true);
    Tweens::PunchRotation(m_closedBox, 18, 0.7f);
    co_await Seconds(0.7f);
    m_closedBox->SetActive(false);
    PopIn(m_openedBox);
    BurstStars(GetNode(), m_buttonBox->WorldPosition());
    co_await Seconds(0.8f);
    const auto closed = [this](bool, const Args&) { RefreshBox(); };
    UIManager::S().ShowPopup(eUIPopupClassName::CommonReward, rewardInputs, {this, closed});
}

} // namespace Palwick
