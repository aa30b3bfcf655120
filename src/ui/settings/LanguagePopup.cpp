/*
 * Shows the languages as a table and holds the choice back until it is confirmed. `Layout` binds
 * the table, then `LoadData` fills `m_rows` and attaches this popup, which answers the table's
 * questions about count, height and cell from `m_rows`. A tap on a cell comes back through its
 * callback and changes only `m_rows`. `OnClickOK` alone stores a language.
 */
#include "ui/settings/LanguagePopup.h"

#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "ui/kit/Kit.h"
#include "ui/settings/LanguageTableCell.h"

namespace Palwick {

namespace {

/// It ends in the middle of a row, which shows that there are more.
constexpr float kTableHeight = 650;

} // namespace

View LanguagePopup::Layout()
{
    // clang-format off
    return Dialog(Term("SettingLanguage"), CloseButton().Named("ButtonClose").OnClick(this, &LanguagePopup::OnClickClose),
        Column(Space::Large,
            Scroller(Axis::Vertical, Box()).With<UITableView>().Height(kTableHeight).As("TableView", m_tableView),
            PrimaryButton(Term("OK")).Named("ButtonOK").OnClick(this, &LanguagePopup::OnClickOK)));
    // clang-format on
}

void LanguagePopup::LoadData()
{
    // The rows come first, so that whatever the table asks once it is attached is answered from
    // the full list.
    m_rows = LanguageRows(TaskLanguageSetting::GetLanguagesInfo());
    m_tableView->SetDelegate(this);
    m_tableView->SetDatasource(this);
}

int LanguagePopup::NumberOfCells(UITableView&)
{
    return static_cast<int>(m_rows.Cells().size());
}

float LanguagePopup::HeightForIndex(UITableView&, int index)
{
    return LanguageTableCell::HeightOf(m_rows.Cells().at(index).type);
}

UITableViewCell* LanguagePopup::CellForIndex(UITableView& table, int index)
{
    const LanguageRows::Cell& row = m_rows.Cells().at(index);
    auto* cell = static_cast<LanguageTableCell*>(
        table.DequeueReusableCellWithIdentifier(LanguageTableCell::IdentifierOf(row.type)));
    if (!cell) {
        // The callback is tied once, when a cell is built. A reused cell keeps it and reports the
        // index that `SetData` gave it last.
        cell = &Make<LanguageTableCell>(row.type).BuildIn(table.Content()).Get<LanguageTableCell>();
        cell->selectedCallback = {this, &LanguagePopup::CellClickedAtIndex};
    }
    cell->SetData(index, row.name, m_rows.IsSelected(index));
    return cell;
}

void LanguagePopup::CellClickedAtIndex(int index)
{
    if (m_rows.IsSelected(index)) return;
    m_rows.Select(index);
    // Reloading runs `SetData` again, which moves the check mark from the old row to the new one.
    m_tableView->ReloadData();
}

void LanguagePopup::OnClickOK()
{
    // Empty when the choice is still the current language, and then the popup just closes. The
    // language is stored before the restart is asked for.
    const auto language = m_rows.NewLanguage();
    if (language) TaskLanguageSetting::SetLanguage(*language);
    Close(true);
    if (language) EventSystem::S().Send(eUICommonMessage::RestartApp);
}

} // namespace Palwick
