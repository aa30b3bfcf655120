#pragma once

#include "ui/settings/LanguageRows.h"
#include "ui/widgets/lists/UITableViewCell.h"

namespace Palwick {

/// A row of the language chooser: a group's title, a language, or the line between two.
class LanguageTableCell : public UITableViewCell {
public:
    using CellType = LanguageRows::CellType;

    explicit LanguageTableCell(CellType type) : UITableViewCell(IdentifierOf(type)), m_type(type) {}

    static std::string IdentifierOf(CellType type);
    static float HeightOf(CellType type);

    void SetData(int index, const std::string& name, bool isChecked);

    Delegate<void(int index)> selectedCallback;

private:
    View Layout() override;
    void OnMainButtonClicked() { selectedCallback(m_row); }

    CellType m_type;
    Ref<Text> m_textName;
    Ref<Node> m_goChecker;
    int m_row = 0;
};

} // namespace Palwick
