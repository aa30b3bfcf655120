#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The base of a table view's rows. Once it has been handed to a table, that table owns its node.
class UITableViewCell : public Widget {
public:
    explicit UITableViewCell(std::string identifier = {}) : m_identifier(std::move(identifier)) {}

    /// Its row; -1 while it is not in sight.
    int Index() const { return m_index; }
    /// Cells with the same one can stand in for each other.
    const std::string& Identifier() const { return m_identifier; }

private:
    friend class UITableView;

    int m_index = -1;
    std::string m_identifier;
};

} // namespace Palwick
