#include "daily/challenge/ChallengeNewSubScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/Flourishes.h"
#include "daily/challenge/CalendarRules.h"
#include "daily/challenge/ChallengeArt.h"
#include "daily/challenge/ChallengeNewDayItem.h"
#include "daily/challenge/ChallengeNewFlyCrown.h"
#include "daily/challenge/ChallengeNewPlayItem.h"
#include "daily/reminders/RynPush.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "ui/home/HomeTabs.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"
#include "ui/widgets/effects/FlowingLight.h"

namespace Palwick {

using namespace CalendarRules;

namespace {

constexpr StoredInt kTipOpened{"QV_CHALLENGENEW_AUTO_OPEN_TIP", 0, Storage::Direct};
constexpr float kTrophySize = 116;
constexpr float kTrophyScale = 0.55f;
constexpr float kUnwonAlpha = 0.35f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLeastSlide = 0.0001f;

LevelInfoPtr PictureOf(const Date& day)
{
    return LevelManager::S().GetChallengeNewLevelInfoByDay(day.year, day.month, day.day);
}

bool IsStillToPlay(const Date& day)
{
    const LevelInfoPtr picture = PictureOf(day);
    return picture && !picture->completed;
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
    // clang-format off
    return Box(
        PageColumn(Column(Space::Small,
            Row(Space::Medium,
                LeftAligned(Title(Term("DailyChallenge"))).Grow(),
                IconButton("help_outline").Named("ButtonTip").OnClick(this, &Self::OnClickTip),
                RoundButton(Motif("trophy", IconSize::Medium).Bind(m_imageRoom)).Named("ButtonRoom").OnClick(this, &Self::OnClickRoom))
                .Height(kTopRowHeight - Space::Medium),
            Make<ChallengeNewPlayItem>().Bind(m_playItem),
            TrophyBar(),
            CalendarCard().Grow(),
            Row(Space::Medium, Caption(Term("ChallengeReminder")), Make<Switch>().Bind(m_togglePush))
                .Justified(Align::Center).Height(IconSize::Large).Named("TogglePush").BlocksTouches().OnClick(this, &Self::OnTogglePush))
            .Padding({Space::Margin, Space::Small})),
        Make<ChallengeNewFlyCrown>().Bind(m_flyCrown).At(Anchor::Center)).Backed(Colors::Page);
    // clang-format on
}

View ChallengeNewSubScreen::TrophyBar()
{
    const auto trophy = [this](int i) {
        return Gleaming(TrophyArt(i + 1), {kTrophySize, kTrophySize})
            .As("Trophy" + std::to_string(i + 1), m_flowingLights)
            .At({static_cast<float>(i + 1) / kTrophyTiers, 0.5f})
            .Scaled(kTrophyScale);
    };
    const View bar = ProgressBar(BarFill(Colors::Gold)).Bind(m_sliderTrophy).Holding(Times(kTrophyTiers, trophy));
    return Row(0, bar.Grow(), Box().Width(Space::Huge))
        .Height(kTouchSize)
        .Named("ButtonTrophyInfo")
        .BlocksTouches()
        .OnClick(this, &ChallengeNewSubScreen::OnClickRoom);
}

View ChallengeNewSubScreen::CalendarCard()
{
    const auto arrow = [this](std::string icon, int step) {
        return Tappable(Box(Icon(std::move(icon))).Size(kTouchSize))
            .At(Anchor::Center, {140.0f * step, 0})
            .OnClick(this, [this, step] { MoveMonth(step); });
    };
    const auto weekday = [](int i) {
        return Box(Caption(Term("WeekdayInitial" + std::to_string(i))).At(Anchor::Center)).Grow();
    };
    // clang-format off
    return Card(Column(0,
        Box(arrow("chevron_left", -1).As("ButtonPreMonth", m_btnPreMonth),
            Heading("").As("TextCurMonth", m_textCurMonth).At(Anchor::Center),
            arrow("chevron_right", 1).As("ButtonNextMonth", m_btnNextMonth)).Height(kTouchSize),
        Row(0, Times(kWeekDays, weekday)).Height(Space::Huge),
        CreateCalendarItems()).Padding(Space::Small)).Named("Calendar");
    // clang-format on
}

std::vector<View> ChallengeNewSubScreen::CreateCalendarItems()
{
    const auto day = [this](int cell) {
        return Make<ChallengeNewDayItem>().Bind(m_listGoDayItems).Grow().OnClick(this, [this, cell] {
            if (const auto date = DateOfCell(m_curMonth, cell)) OnClickDayItem(*date);
        });
    };
    const auto week = [&](int row) {
        return Row(0, Times(kWeekDays, [&](int column) { return day(row * kWeekDays + column); }))
            .Bind(m_listWeekItems)
            .Aligned(Align::Stretch)
            .Grow();
    };
    return Times(kCells / kWeekDays, week);
}

void ChallengeNewSubScreen::Initialize()
{
    // Its first reading fixes it, so the challenge begins with the first start, not with the first visit to this tab.
    m_firstDay = DataManager::ChallengeNewMinPlayDate();
    m_curMonth = m_curDate = Calendar::Today();
    m_curState = DataManager::S().GetChallengeNewDayState(m_curDate);
    m_oldSliderTrophyProgress = GetSliderTrophyProgress();
    m_togglePush->SetOn(RynPush::challengePushIsOpen.Get() == 1, false);
    m_playItem->SetClickPlayCallback({this, &ChallengeNewSubScreen::OnClickPlay});
    EventSystem::S().Register(
        eUICommonMessage::NewDayRefreshChallengeNew, this, &ChallengeNewSubScreen::OnNewDayRefresh);
}

void ChallengeNewSubScreen::OnShowing(const std::string& from)
{
    const bool isFirst = !std::exchange(m_hasBeenShown, true);
    m_playItem->SetBreathing(true);
    if (IsColouring(from) && !isFirst) return RefreshPlayItem();

    if (isFirst) m_curDate = Calendar::Today();
    ShowMonth(m_curDate);
    TryChangePlayItem();
    for (const StoredInt& entered : {DataManager::hasEnterChallenge, DataManager::dailyHasEnterChallenge}) {
        if (entered.IsOn()) continue;
        entered.Set(1);
        EventSystem::S().Send(eGameMessage::RefreshChallengeRedPoint);
    }
}

void ChallengeNewSubScreen::OnShowAnimationFinish(const std::string& from)
{
    StopDelayOpenTip();
    if (IsColouring(from))
        StartRoutine(ReturnFromColouring());
    else
        m_coroutineOpenTip = StartRoutine(DelayOpenTip());
}

void ChallengeNewSubScreen::OnHiding()
{
    StopDelayOpenTip();
    m_tweenerSlider.Kill();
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
    RefreshCalendarItems();
    TryClickCurDateItem();
    RefreshSliderTrophy();
    LightTrophies();
}

void ChallengeNewSubScreen::RefreshCalendarItems()
{
    const Date today = Calendar::Today();
    m_textCurMonth->SetText(m_curMonth.MonthText());
    for (int cell = 0; cell < kCells; ++cell) {
        const std::optional<Date> date = DateOfCell(m_curMonth, cell);
        const bool isPlayable = date && *date <= today && PictureOf(*date);
        m_listGoDayItems[cell]->Reload(date, isPlayable, date ? DataManager::S().GetChallengeNewDayState(*date) : 0);
    }
    m_listWeekItems.back()->SetActive(DateOfCell(m_curMonth, kCells - kWeekDays).has_value());
    m_btnNextMonth->SetActive(m_curMonth.FirstOfMonth() < today.FirstOfMonth());
    m_btnPreMonth->SetActive(m_firstDay < m_curMonth.FirstOfMonth());
}

float ChallengeNewSubScreen::GetSliderTrophyProgress() const
{
    const int points = DataManager::S().GetChallengeNewPoint(m_curMonth.year, m_curMonth.month);
    return TrophyProgress(points, Date::DaysInMonth(m_curMonth.year, m_curMonth.month));
}

int ChallengeNewSubScreen::ShownTier() const
{
    return DataManager::S().GetChallengeNewTrophyInfo(m_curMonth.year, m_curMonth.month).tier;
}

void ChallengeNewSubScreen::RefreshSliderTrophy()
{
    const float target = GetSliderTrophyProgress();
    m_tweenerSlider.Kill();
    if (std::abs(std::exchange(m_oldSliderTrophyProgress, target) - target) < kLeastSlide)
        m_sliderTrophy->SetValue(target);
    else
        m_tweenerSlider = Tweens::Slide(*m_sliderTrophy, target, kSlideSeconds);
    m_curMonthTrophy = ShownTier();
}

void ChallengeNewSubScreen::LightTrophies()
{
    for (int i = 0; i < kTrophyTiers; ++i)
        m_flowingLights[i]->GetNode().Get<Image>().SetAlpha(i < m_curMonthTrophy ? 1 : kUnwonAlpha);
}

void ChallengeNewSubScreen::MoveMonth(int step)
{
    const Date month = m_curMonth.FirstOfMonth().AddMonths(step);
    if (month > Calendar::Today() || month < m_firstDay.FirstOfMonth()) return;
    ShowMonth(month);
    StopDelayOpenTip();
}

Ref<ChallengeNewDayItem> ChallengeNewSubScreen::DoClickDayItem(const Date& day)
{
    m_curDate = day;
    m_curState = DataManager::S().GetChallengeNewDayState(day);
    const std::optional<int> marked = CellOfDate(m_curMonth, day);
    for (int cell = 0; cell < kCells; ++cell)
        m_listGoDayItems[cell]->SetSelected(cell == marked);
    return marked ? m_listGoDayItems[*marked] : Ref<ChallengeNewDayItem>();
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

void ChallengeNewSubScreen::TryChangePlayItem()
{
    const Date today = Calendar::Today();
    if (!m_playItem->IsLevelComplete() || today <= m_firstDay) return;
    const Date target = LatestDay(m_firstDay, today, IsStillToPlay).value_or(today);
    if (CellOfDate(m_curMonth, target)) OnClickDayItem(target);
}

void ChallengeNewSubScreen::OnClickPlay()
{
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
    co_await Seconds(5);
    OpenTip();
}

void ChallengeNewSubScreen::OpenTip()
{
    if (kTipOpened.IsOn()) return;
    UIManager::S().ShowPopup(eUIPopupClassName::ChallengeNewTip);
    kTipOpened.Set(1);
}

Routine ChallengeNewSubScreen::ReturnFromColouring()
{
    const InputBlock block;
    const int oldState = m_curState;
    const bool hasTrophy = m_curMonthTrophy != ShownTier();
    const Ref<ChallengeNewDayItem> dayItem = DoClickDayItem(m_curDate);
    const int newState = m_curState;
    if (oldState < ChallengeState::Completed && newState >= ChallengeState::Completed)
        co_await m_playItem->AnimateCompleted();
    if (dayItem) {
        co_await RealSeconds(0.7f);
        co_await m_flyCrown->AnimateFlyCrown(dayItem, oldState, newState, hasTrophy);
    }
    // After a midnight spent colouring, the day that has earned a crown is no longer the selected one.
    RefreshCalendarItems();
    DoClickDayItem(m_curDate);
    co_await AnimateSliderTrophy();
    co_await AnimateNewDayItem();
}

Routine ChallengeNewSubScreen::AnimateSliderTrophy()
{
    const int oldTier = m_curMonthTrophy;
    RefreshSliderTrophy();
    if (!m_tweenerSlider.IsActive()) co_return;
    co_await m_tweenerSlider.End();
    LightTrophies();

    const bool hasNewTrophy = m_curMonthTrophy != oldTier && m_curMonthTrophy > 0;
    if (hasNewTrophy) co_await CelebrateTrophy(m_curMonthTrophy);
    if (m_curState == ChallengeState::Opened) OpenTip();
    if (!hasNewTrophy) co_await RealSeconds(0.5f);
}

Routine ChallengeNewSubScreen::CelebrateTrophy(int tier)
{
    FlowingLight& trophy = *m_flowingLights.at(tier - 1);
    trophy.Flowing();
    BurstStars(GetNode(), trophy.GetNode().WorldPosition());
    const Tween swell =
        Sequence(trophy).Append(Tweens::Scale(trophy, 0.8f, 0.3f)).Append(Tweens::Scale(trophy, kTrophyScale, 0.3f));
    co_await swell.End();

    Node& copy = Picture(TrophyArt(tier)).Named("FlyingTrophy").Size(kTrophySize).Scaled(kTrophyScale).BuildIn(*this);
    copy.SetWorldPosition(trophy.GetNode().WorldPosition());
    const Tween flight = Sequence(copy)
                             .Append(Tweens::Shake(copy, 0.5f, 3, 20))
                             .Append(Tweens::Move(copy, m_imageRoom->WorldPosition(), 0.8f))
                             .Join(Tweens::Scale(copy, 0.3f, 0.8f));
    co_await flight.End();
    copy.Destroy();

    const Tween wiggle = Sequence(*m_imageRoom)
                             .Append(Tweens::Rotate(m_imageRoom, 10, 0.125f))
                             .Append(Tweens::Rotate(m_imageRoom, -10, 0.25f))
                             .Append(Tweens::Rotate(m_imageRoom, 10, 0.25f))
                             .Append(Tweens::Rotate(m_imageRoom, 0, 0.125f));
    co_await wiggle.End();
}

Routine ChallengeNewSubScreen::AnimateNewDayItem()
{
    if (!m_playItem->IsLevelComplete()) co_return;
    const Date first = m_curDate.FirstOfMonth();
    const Date last = std::min(first.AddMonths(1).AddDays(-1), Calendar::Today());
    const Date target = LatestDay(first, last, IsStillToPlay).value_or(m_curDate);
    if (target == m_curDate) co_return;

    const Ref<ChallengeNewDayItem> dayItem = DoClickDayItem(target);
    if (dayItem) co_await dayItem->AnimateSelect();
    co_await AnimateNewPlayItem();
}

Routine ChallengeNewSubScreen::AnimateNewPlayItem()
{
    const Tween flip = Sequence(*this)
                           .Append(Tweens::ScaleY(m_playItem, 0, 0.5f))
                           .Call(this, &ChallengeNewSubScreen::RefreshPlayItem)
                           .Append(Tweens::ScaleY(m_playItem, 1, 0.5f));
    co_await flip.End();
}

} // namespace Palwick
