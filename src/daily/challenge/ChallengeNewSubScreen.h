#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Slider.h"
#include "ui/screens/Screen.h"

namespace Palwick {

class ChallengeNewDayItem;
class ChallengeNewFlyCrown;
class ChallengeNewPlayItem;
class FlowingLight;
class Switch;

/// The home screen's challenge tab: a month of daily pictures with their crowns, the card of the selected day and the
/// month's trophies. Coming back from a picture, it turns the result into a crown and moves on to the next day to play.
class ChallengeNewSubScreen : public Screen {
public:
    ChallengeNewSubScreen();

    void Initialize() override;

private:
    View Layout() override;
    View CalendarCard();
    std::vector<View> CreateCalendarItems();
    View TrophyBar();

    void OnShowing(const std::string& from) override;
    void OnShowAnimationFinish(const std::string& from) override;
    void OnHiding() override;
    void OnNewDayRefresh();

    void ShowMonth(const Date& month);
    void RefreshCalendarItems();
    void RefreshSliderTrophy();
    float GetSliderTrophyProgress() const;
    int ShownTier() const;
    void LightTrophies();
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
    void StopDelayOpenTip() { m_coroutineOpenTip.Stop(); }
    static void OpenTip();

    Routine ReturnFromColouring();
    Routine AnimateSliderTrophy();
    Routine CelebrateTrophy(int tier);
    Routine AnimateNewDayItem();
    Routine AnimateNewPlayItem();

    Ref<Node> m_btnNextMonth;
    Ref<Node> m_btnPreMonth;
    Ref<Text> m_textCurMonth;
    Ref<ChallengeNewPlayItem> m_playItem;
    Ref<Switch> m_togglePush;
    Ref<Slider> m_sliderTrophy;
    Ref<Node> m_imageRoom;
    std::vector<Ref<FlowingLight>> m_flowingLights;
    Ref<ChallengeNewFlyCrown> m_flyCrown;
    std::vector<Ref<Node>> m_listWeekItems;
    std::vector<Ref<ChallengeNewDayItem>> m_listGoDayItems;

    Date m_firstDay;
    Date m_curMonth;
    Date m_curDate;
    // As they were last shown, so that a return from colouring can tell what is new.
    int m_curState = 0;
    int m_curMonthTrophy = 0;
    float m_oldSliderTrophyProgress = 0;

    RoutineHandle m_coroutineOpenTip;
    Tween m_tweenerSlider;
    bool m_hasBeenShown = false;
};

} // namespace Palwick
