#pragma once

#include "ui/popups/Popup.h"
#include "ui/settings/LanguageRows.h"
#include "ui/widgets/lists/UITableView.h"

namespace Palwick {

/// The language chooser. Confirming another language restarts the game in it. It always closes as cancelled.
class LanguagePopup : public Popup, public UITableViewDelegate, public UITableViewDataSource {
private:
    View Layout() override;
    void OnCreate() override { LoadData(); }

    int NumberOfCells(UITableView& table) override;
    float HeightForIndex(UITableView& table, int index) override;
    UITableViewCell* CellForIndex(UITableView& table, int index) override;

    void LoadData();
    void CellClickedAtIndex(int index);
    void OnClickOK();
    void OnClickClose() { Close(true); }

    Ref<UITableView> m_tableView;
    LanguageRows m_rows;
};

} // namespace Palwick
