/*
 * Keeps a selected day, m_curDate, and a shown month, m_curMonth, in step across the calendar, the
 * play card and the trophy bar. The two may part: paging changes the month, while the day and its
 * card stay. Coming back from a screen whose name contains "GameScreen" reloads just the card at
 * first, because ReturnFromColouring compares what calendar and bar last showed with the new data
 * and animates the difference. The help tip runs beside this on a countdown that user actions
 * cancel.
 */
#include "daily/challenge/ChallengeNewSubScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/challenge/CalendarRules.h"
#include "daily/challenge/ChallengeArt.h"
#include "daily/challenge/ChallengeMonthCard.h"
#include "daily/challenge/ChallengeNewDayItem.h"
#include "daily/challenge/ChallengeNewFlyCrown.h"
#include "daily/challenge/ChallengeNewPlayItem.h"
#include "daily/challenge/ChallengeTrophyBar.h"
#include "daily/reminders/RynPush.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "ui/home/HomeTabs.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

using namespace CalendarRules;

namespace {

constexpr StoredInt kTipOpened{"QV_CHALLENGENEW_AUTO_OPEN_TIP", 0, Storage::Direct};
constexpr float kTipDelay = 5;
/// The room's button shows the gold trophy of the bar, so that both read as one thing.
constexpr int kRoomTrophy = 3;

bool IsStillToPlay(const Date& day)
{
    const LevelInfoPtr picture = LevelManager::S().GetChallengeNewLevelInfoByDay(day.year, day.month, day.day);
    return picture && !picture->completed;
}

void NoteTipSeen()
{
    kTipOpened.Set(1);
}

bool IsColouring(const std::string& screenName)
{
    return screenName.find("GameScreen") != std::string::npos;
}

} // namespace

ChallengeNewSubScreen::ChallengeNewSubScreen() : Screen(kChallengeTabId, TabTransition()) {}

View ChallengeNewSubScreen::Layout()
{
    using Self = ChallengeNewSubScreen;
    const ChallengeMonthCard::Options calendar{{this, &Self::MoveMonth}, {this, &Self::OnClickDayItem}};
    // clang-format off
    return Box(
        PageColumn(Column(Space::Small,
            Row(Space::Medium,
                LeftAligned(Title(Term("DailyChallenge"))).Grow(),
                IconButton("help_outline").Named("ButtonTip").OnClick(this, &Self::OnClickTip),
                RoundButton(Picture(TrophyArt(kRoomTrophy)).Size(IconSize::Medium).Bind(m_imageRoom)).Named("ButtonRoom").OnClick(this, &Self::OnClickRoom))
                .Height(kTopRowHeight - Space::Medium),
            Make<ChallengeNewPlayItem>().Bind(m_playItem),
            Make<ChallengeTrophyBar>().As("ButtonTrophyInfo", m_trophyBar).OnClick(this, &Self::OnClickRoom),
            Make<ChallengeMonthCard>(calendar).As("Calendar", m_calendar).Grow(),
            Row(Space::Medium, Caption(Term("ChallengeReminder")), Make<Switch>().Bind(m_togglePush))
                .Justified(Align::Center).Height(IconSize::Large).Named("TogglePush").BlocksTouches().OnClick(this, &Self::OnTogglePush))
            .Padding({Space::Margin, Space::Small})),
        Make<ChallengeNewFlyCrown>().Bind(m_flyCrown).At(Anchor::Center)).Backed(Colors::Page);
    // clang-format on
}

void ChallengeNewSubScreen::Initialize()
{
    // Its first reading fixes it, so the challenge begins with the first start, not with the first visit to this tab.
    m_firstDay = DataManager::ChallengeNewMinPlayDate();
    m_curMonth = m_curDate = Calendar::Today();
    m_curState = DataManager::S().GetChallengeNewDayState(m_curDate);
    m_togglePush->SetOn(RynPush::challengePushIsOpen.Get() == 1, false);
    m_playItem->SetClickPlayCallback({this, &ChallengeNewSubScreen::OnClickPlay});
    EventSystem::S().Register(
        eUICommonMessage::NewDayRefreshChallengeNew, this, &ChallengeNewSubScreen::OnNewDayRefresh);
}

void ChallengeNewSubScreen::OnShowing(const std::string& from)
{
    const bool isFirst = !std::exchange(m_hasBeenShown, true);
    m_playItem->SetBreathing(true);
    // Calendar, bar and m_curState must stay untouched here, or ReturnFromColouring would find
    // nothing new to animate. A first showing has no earlier state to compare, so it goes the full
    // way.
    if (IsColouring(from) && !isFirst) return RefreshPlayItem();

    // Midnight may have passed since Initialize, and OnNewDayRefresh does nothing before the first
    // showing.
    if (isFirst) m_curDate = Calendar::Today();
    ShowMonth(m_curDate);
    // Has to follow ShowMonth, which loads the card that is asked here whether its picture is
    // complete.
    TryChangePlayItem();
    for (const StoredInt& entered : {DataManager::hasEnterChallenge, DataManager::dailyHasEnterChallenge}) {
        if (entered.IsOn()) continue;
        entered.Set(1);
        EventSystem::S().Send(eGameMessage::RefreshChallengeRedPoint);
    }
}

void ChallengeNewSubScreen::OnShowAnimationFinish(const std::string& from)
{
    // Clears an earlier countdown, so that two never run at once. After colouring none is started:
    // AnimateSliderTrophy asks for the tip itself.
    StopDelayOpenTip();
    if (IsColouring(from))
        StartRoutine(ReturnFromColouring());
    else
        m_coroutineOpenTip = StartRoutine(DelayOpenTip());
}

void ChallengeNewSubScreen::OnHiding()
{
    StopDelayOpenTip();
    m_trophyBar->StopSliding();
    m_playItem->SetBreathing(false);
}

void ChallengeNewSubScreen::OnNewDayRefresh()
{
    if (!m_hasBeenShown) return;
    m_curDate = Calendar::Today();
    ShowMonth(m_curDate);
}

void ChallengeNewSubScreen::ShowMonth(const Date& month)
{
    m_curMonth = month;
    m_calendar->RefreshCalendarItems(month);
    // The cells have to be filled before one is marked, and RefreshSliderTrophy below sets the
    // tier that LightTrophies reads.
    TryClickCurDateItem();
    m_trophyBar->RefreshSliderTrophy(month);
    m_trophyBar->LightTrophies();
}

void ChallengeNewSubScreen::MoveMonth(int step)
{
    // Stepping from the first avoids days that the other month lacks, such as 31 March less one
    // month. With today at 10 May, 1 June is refused; with a first day of 20 March, 1 March still
    // passes.
    const Date month = m_curMonth.FirstOfMonth().AddMonths(step);
    if (month > Calendar::Today() || month < m_firstDay.FirstOfMonth()) return;
    ShowMonth(month);
    StopDelayOpenTip();
}

Ref<ChallengeNewDayItem> ChallengeNewSubScreen::DoClickDayItem(const Date& day)
{
    m_curDate = day;
    // Overwrites the state last shown, so a caller that needs the old one must copy it first.
    m_curState = DataManager::S().GetChallengeNewDayState(day);
    return m_calendar->Mark(day);
}

void ChallengeNewSubScreen::OnClickDayItem(const Date& day)
{
    DoClickDayItem(day);
    RefreshPlayItem();
    StopDelayOpenTip();
}

void ChallengeNewSubScreen::TryClickCurDateItem()
{
    if (CellOfDate(m_curMonth, m_curDate)) OnClickDayItem(m_curDate);
}

void ChallengeNewSubScreen::RefreshPlayItem()
{
    m_playItem->Reload(m_curDate);
}

// Moves a finished selection to the latest day up to today that is still to play, or to today if
// none is left. If today is the 12th and the 11th is done too, the 10th is picked, provided that
// the shown month has it.
void ChallengeNewSubScreen::TryChangePlayItem()
{
    const Date today = Calendar::Today();
    if (!m_playItem->IsLevelComplete() || today <= m_firstDay) return;
    const Date target = LatestDay(m_firstDay, today, IsStillToPlay).value_or(today);
    if (CellOfDate(m_curMonth, target)) OnClickDayItem(target);
}

void ChallengeNewSubScreen::OnClickPlay()
{
    // After paging, the card can belong to a month that is not shown. Its month is brought back so
    // that the return from colouring finds the day's cell and the right bar.
    if (!CellOfDate(m_curMonth, m_curDate)) ShowMonth(m_curDate);
    StopDelayOpenTip();
}

void ChallengeNewSubScreen::OnClickTip()
{
    UIManager::S().ShowPopup(eUIPopupClassName::ChallengeNewTip);
    kTipOpened.Set(1);
    StopDelayOpenTip();
}

void ChallengeNewSubScreen::OnClickRoom()
{
    UIManager::S().ShowPopup(eUIPopupClassName::ChallengeNewTrophyRoom, {m_curMonth.year, m_curMonth.month});
    StopDelayOpenTip();
}

void ChallengeNewSubScreen::OnTogglePush()
{
    m_togglePush->SetOn(!m_togglePush->IsOn());
    RynPush::challengePushIsOpen.Set(m_togglePush->IsOn() ? 1 : 0);
    StopDelayOpenTip();
}

Routine ChallengeNewSubScreen::DelayOpenTip()
{
    co_await Seconds(kTipDelay);
    OpenTip();
}

void ChallengeNewSubScreen::StopDelayOpenTip()
{
    m_coroutineOpenTip.Stop();
    if (UIManager* ui = UIManager::Find()) ui->WithdrawUnaskedPopup(eUIPopupClassName::ChallengeNewTip);
}

// A dialog that is up, such as the quit question, keeps the tip waiting for as long as it stays.
void ChallengeNewSubScreen::OpenTip()
{
    if (!kTipOpened.IsOn()) UIManager::S().ShowUnaskedPopup(eUIPopupClassName::ChallengeNewTip, {}, {}, &NoteTipSeen);
}

Routine ChallengeNewSubScreen::ReturnFromColouring()
{
    // Lives in the coroutine's frame, so input stays blocked across the waits below until the
    // routine ends.
    const InputBlock block;
    // Both old values are taken before DoClickDayItem and the bar's refresh replace them.
    const int oldState = m_curState;
    const bool hasTrophy = m_trophyBar->ShownTier() != ChallengeTrophyBar::TierOf(m_curMonth);
    const Ref<ChallengeNewDayItem> dayItem = DoClickDayItem(m_curDate);
    const int newState = m_curState;
    if (oldState < ChallengeState::Completed && newState >= ChallengeState::Completed)
        co_await m_playItem->AnimateCompleted();
    if (dayItem) {
        co_await RealSeconds(0.7f);
        co_await m_flyCrown->AnimateFlyCrown(dayItem, oldState, newState, hasTrophy);
    }
    // After a midnight spent colouring, the day that has earned a crown is no longer the selected one.
    m_calendar->RefreshCalendarItems(m_curMonth);
    DoClickDayItem(m_curDate);
    // The trophies come first, since AnimateNewDayItem can change m_curState, which
    // AnimateSliderTrophy still tests.
    co_await AnimateSliderTrophy();
    co_await AnimateNewDayItem();
}

Routine ChallengeNewSubScreen::AnimateSliderTrophy()
{
    const int oldTier = m_trophyBar->ShownTier();
    const Tween slide = m_trophyBar->RefreshSliderTrophy(m_curMonth);
    // No active slide means that the month's points are as last shown, so there is no trophy, tip
    // or pause either.
    if (!slide.IsActive()) co_return;
    co_await slide.End();
    m_trophyBar->LightTrophies();

    // CelebrateTrophy takes the trophy at tier - 1, so tier 0 must not reach it.
    const bool hasNewTrophy = m_trophyBar->ShownTier() != oldTier && m_trophyBar->ShownTier() > 0;
    if (hasNewTrophy) co_await m_trophyBar->CelebrateTrophy(GetNode(), m_imageRoom);
    if (m_curState == ChallengeState::Opened) OpenTip();
    if (!hasNewTrophy) co_await RealSeconds(0.5f);
}

Routine ChallengeNewSubScreen::AnimateNewDayItem()
{
    if (!m_playItem->IsLevelComplete()) co_return;
    const Date first = m_curDate.FirstOfMonth();
    // The month's last day, cut off at today: 1 February 2024 gives 1 March, then 29 February, or
    // today if that is earlier.
    const Date last = std::min(first.AddMonths(1).AddDays(-1), Calendar::Today());
    const Date target = LatestDay(first, last, IsStillToPlay).value_or(m_curDate);
    // The fallback above is the selected day itself, so this also ends the routine when the month
    // has nothing left to play.
    if (target == m_curDate) co_return;

    // Selects without reloading the card, which keeps the finished picture until the flip hides
    // it.
    const Ref<ChallengeNewDayItem> dayItem = DoClickDayItem(target);
    if (dayItem) co_await dayItem->AnimateSelect();
    co_await AnimateNewPlayItem();
}

Routine ChallengeNewSubScreen::AnimateNewPlayItem()
{
    // The card closes to zero height in half a second, changes its day while it cannot be seen,
    // and opens again.
    const Tween flip = Sequence(*this)
                           .Append(Tweens::ScaleY(m_playItem, 0, 0.5f))
                           .Call(this, &ChallengeNewSubScreen::RefreshPlayItem)
                           .Append(Tweens::ScaleY(m_playItem, 1, 0.5f));
    co_await flip.End();
}

} // namespace Palwick
