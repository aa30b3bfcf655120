#pragma once

#include "engine/core/Calendar.h"
#include "ui/screens/Screen.h"

namespace Palwick {

class ChallengeMonthCard;
class ChallengeNewDayItem;
class ChallengeNewFlyCrown;
class ChallengeNewPlayItem;
class ChallengeTrophyBar;
class Switch;

/// The home screen's challenge tab: a month of daily pictures with their crowns, the card of the selected day and the
/// month's trophies. Coming back from a picture, it turns the result into a crown and moves on to the next day to play.
class ChallengeNewSubScreen : public Screen {
public:
    ChallengeNewSubScreen();

    void Initialize() override;

private:
    View Layout() override;

    void OnShowing(const std::string& from) override;
    void OnShowAnimationFinish(const std::string& from) override;
    void OnHiding() override;
    void OnNewDayRefresh();

    void ShowMonth(const Date& month);
    void MoveMonth(int step);

    /// Selects a day, but leaves the card as it is. Gives its cell, if the shown month has it.
    Ref<ChallengeNewDayItem> DoClickDayItem(const Date& day);
    void OnClickDayItem(const Date& day);
    void TryClickCurDateItem();
    void RefreshPlayItem();
    void TryChangePlayItem();

    void OnClickPlay();
    void OnClickTip();
    void OnClickRoom();
    void OnTogglePush();
    Routine DelayOpenTip();
    /// Also withdraws the tip if it waits to open.
    void StopDelayOpenTip();
    static void OpenTip();

    Routine ReturnFromColouring();
    Routine AnimateSliderTrophy();
    Routine AnimateNewDayItem();
    Routine AnimateNewPlayItem();

    Ref<Node> m_imageRoom;
    Ref<ChallengeNewPlayItem> m_playItem;
    Ref<ChallengeTrophyBar> m_trophyBar;
    Ref<ChallengeMonthCard> m_calendar;
    Ref<Switch> m_togglePush;
    Ref<ChallengeNewFlyCrown> m_flyCrown;

    Date m_firstDay;
    Date m_curMonth;
    Date m_curDate;
    /// As it was last shown, so that a return from colouring can tell what is new.
    int m_curState = 0;

    RoutineHandle m_coroutineOpenTip;
    bool m_hasBeenShown = false;
};

} // namespace Palwick
