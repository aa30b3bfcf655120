/*
 * Flattens the grouped languages into one list of titles, languages and separators, and tracks the
 * choice as an index into it.
 */
#include "ui/settings/LanguageRows.h"

#include <fmt/format.h>

namespace Palwick {

LanguageRows::LanguageRows(const TaskLanguageSetting::LanguagesInfo& groups)
{
    for (const auto& [group, languages] : groups) {
        if (languages.empty()) continue;
        // The term's number is the group's value plus one, so group 0 gets "LanguageLabel1".
        m_cellInfos.push_back({CellType::GroupTitle, fmt::format("LanguageLabel{}", static_cast<int>(group) + 1), {}});
        // Taken right after the title is added, the size is the index of the group's first
        // language.
        if (group == TaskLanguageSetting::LanguagesGroup::Current)
            m_currentIndex = static_cast<int>(m_cellInfos.size());
        for (const TaskLanguageSetting::LanguageInfo& language : languages) {
            // A default cell is a separator, and it goes only between two languages. Groups of one
            // and two languages give title, language, title, language, separator, language.
            if (m_cellInfos.back().type == CellType::Language) m_cellInfos.emplace_back();
            m_cellInfos.push_back({CellType::Language, language.languageRealName, language});
        }
    }
    m_lastSelectedIndex = m_currentIndex;
}

std::optional<TaskLanguageSetting::LanguageInfo> LanguageRows::NewLanguage() const
{
    if (!m_lastSelectedIndex || m_lastSelectedIndex == m_currentIndex) return {};
    const Cell& cell = m_cellInfos.at(*m_lastSelectedIndex);
    if (cell.type != CellType::Language) return {};
    return cell.languageInfo;
}

} // namespace Palwick
