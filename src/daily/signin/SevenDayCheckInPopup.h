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

    void RefreshUI();
    void RefreshDailyCountDown();
    Routine OpenNextBox();
    void OnAwardClosed(const Date& signedOn);
    void TryCheckInTodayDouble();
    void OnWatchVideo();
    void ShowDoubled(int day);

    std::vector<Ref<SevenDayCheckInCell>> m_cells;
    Ref<Text> m_textNextRefreshTime;
    Ref<Node> m_btnWatchVideo;
    Ref<Node> m_btnDone;
    Tween m_timer;
    RoutineHandle m_opening;
    /// From a box's payment until its reward pop-up has closed; a new day waits for that.
    bool m_isShowingAward = false;
};

} // namespace Palwick
