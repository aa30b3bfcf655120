#pragma once

#include "daily/tasks/TaskLanguageSetting.h"

namespace Palwick {

/// The rows of the language chooser, and which of them is chosen.
class LanguageRows {
public:
    enum class CellType { GroupTitle, Language, Separator };

    struct Cell {
        CellType type = CellType::Separator;
        /// A title's term, or a language's own name.
        std::string name;
        TaskLanguageSetting::LanguageInfo languageInfo;
    };

    LanguageRows() = default;
    /// The current language, if there is one, is chosen at first.
    explicit LanguageRows(const TaskLanguageSetting::LanguagesInfo& groups);

    const std::vector<Cell>& Cells() const { return m_cellInfos; }
    bool IsSelected(int index) const { return index == m_lastSelectedIndex; }
    void Select(int index) { m_lastSelectedIndex = index; }

    /// Nothing unless a language other than the current one is chosen.
    std::optional<TaskLanguageSetting::LanguageInfo> NewLanguage() const;

private:
    std::vector<Cell> m_cellInfos;
    std::optional<int> m_currentIndex;
    std::optional<int> m_lastSelectedIndex;
};

} // namespace Palwick
