#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/ScrollView.h"
#include "player/goals/DailyGoals.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class DailyTaskPopupCell;
struct DailyAward;

/// The day's four goals, and the box for reaching them all.
class DailyTaskPopup : public Popup {
public:
    /// What can be claimed comes first, then what has been started, and what is claimed last.
    static DailyGoals::Infos GetSortAllDailyTaskNewInfos();

    void Refresh();
    /// A row has stamped its goal as claimed.
    void CalimReward();
    void EnableScrollRect(bool isEnabled);
    void OnClickClose() { Close(false); }

private:
    View Layout() override;
    void Initialize() override;
    void OnShowing(const Args& inData) override;
    void OnShowAnimOver() override { EnableScrollRect(true); }
    void OnHiding(bool cancelled) override;
    void OnNewDayRefresh();

    void RefreshBox();
    void RefreshBoxBar();
    void RefreshTaskCells();
    void OnOpenBox();
    Routine ShowBoxOpening(DailyAward award);

    std::vector<Ref<DailyTaskPopupCell>> m_cells;
    Ref<ScrollView> m_scrollRect;
    Ref<Node> m_buttonBox;
    Ref<Node> m_closedBox;
    Ref<Node> m_openedBox;
    Ref<Node> m_bar;
    Ref<Image> m_imageBoxBar;
    Ref<Image> m_imageBoxLight;
    Ref<Node> m_imageBoxRedDot;
    Tween m_glow;
};

} // namespace Palwick
