#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Calendar.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class SevenDayCheckInCell;

/// The seven-day sign-in. On a day that is not signed yet it opens the next box by itself, pays what is in it and
/// offers to double that for a video.
class SevenDayCheckInPopup : public Popup {
private:
    View Layout() override;
    void Initialize() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void OnNewDayRefresh();
    void RefreshUI();
    void RefreshDailyCountDown();
    Routine OpenNextBox();
    void PresentAward(const Args& inputs, const Date& signedOn);
    void OnAwardClosed(const Date& signedOn);
    void ShowDoneButton();
    void TryCheckInTodayDouble();
    void OnWatchVideo();
    void ShowDoubled(int day, const Date& signedOn);
    void CancelTimer() { m_timer.Kill(); }
    void OnClickClose() { Close(false); }

    std::vector<Ref<SevenDayCheckInCell>> m_cells;
    Ref<Text> m_textNextRefreshTime;
    Ref<Node> m_btnWatchVideo;
    Ref<Node> m_btnDone;
    Tween m_timer;
    RoutineHandle m_opening;
    /// From a payment until its reward pop-up has closed; a new day waits for that.
    bool m_isShowingAward = false;
};

} // namespace Palwick
