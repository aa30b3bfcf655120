#pragma once

#include "ui/popups/Popup.h"
#include "ui/widgets/lists/UITableView.h"

namespace Palwick {

class TrophyLevelItem;

/// One level's row in the trophy room.
class TrophyLevelCell : public UITableViewCell {
public:
    static constexpr const char* kIdentifier = "trophyCell";

    TrophyLevelCell() : UITableViewCell(kIdentifier) {}

    void SetCellData(int level);

private:
    View Layout() override;

    Ref<Text> m_textLevel;
    Ref<TrophyLevelItem> m_trophyItem;
};

/// The trophy room: the trophy of every level, the highest first, opened at the player's own.
class TrophyLevelPopup : public Popup, public UITableViewDataSource, public UITableViewDelegate {
public:
    void Initialize() override;

    int NumberOfCells(UITableView& table) override;
    UITableViewCell* CellForIndex(UITableView& table, int index) override;
    float HeightForIndex(UITableView& table, int index) override;

private:
    View Layout() override;
    void OnStart() override;
    void OnShowing(const Args& inData) override;
    void OnShowAnimOver() override;
    void ScrollToCurrentLevel();
    void OnClickClose() { Close(false); }

    Ref<UITableView> m_tableView;
};

} // namespace Palwick
