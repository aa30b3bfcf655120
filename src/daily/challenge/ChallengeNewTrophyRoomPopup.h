#pragma once

#include "daily/challenge/ChallengeNewTrophyRoomItemCell.h"
#include "framework/lists/IUListView.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// The trophy that each month of a year has reached. Opened with {year, month}.
class ChallengeNewTrophyRoomPopup : public Popup {
private:
    View Layout() override;
    void Initialize() override;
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
