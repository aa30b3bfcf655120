#pragma once

#include "framework/lists/IUListView.h"
#include "ui/popups/Popup.h"

namespace Palwick {

struct ChallengeNewTrophyRoomItem {
    int month = 1;
    int trophy = 0;
    int remain = 0;
};

/// A month in the trophy room's grid.
class ChallengeNewTrophyRoomItemCell : public Widget {
public:
    void Reload(const ChallengeNewTrophyRoomItem& item, Delegate<void(int month)> onClick);
    void SetSelect(bool select);
    int Month() const { return m_item.month; }

private:
    View Layout() override;

    Ref<Image> m_imgBg;
    Ref<Node> m_imgLight;
    Ref<Image> m_imgCircle;
    Ref<Image> m_imgTrophy;
    Ref<Text> m_textMonth;
    ChallengeNewTrophyRoomItem m_item;
    Delegate<void(int month)> m_actionOnClick;
};

/// The trophy that each month of a year has reached. Opened with {year, month}.
class ChallengeNewTrophyRoomPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void RefreshView();
    void OnCellRenderer(Node& cell, int index);
    void OnClickCell(int month);
    void MoveYear(int step);

    Ref<IUListView> m_gridListView;
    Ref<Text> m_textYear;
    Ref<Node> m_btnRight;
    Ref<Node> m_btnLeft;
    Ref<Image> m_imgTrophy;
    Ref<Text> m_textMonthInfo;
    Ref<Text> m_textMonthData;
    int m_curYear = 1;
    int m_selectMonth = 1;
    std::vector<ChallengeNewTrophyRoomItem> m_listInfos;
};

} // namespace Palwick
