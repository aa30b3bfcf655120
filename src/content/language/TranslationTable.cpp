/*
 * Reads translation rows into a map by key and language and looks texts up there; replacing and
 * merging differ in whether a row first clears its key.
 */
#include "content/language/TranslationTable.h"

#include "engine/core/Json.h"
#include "engine/text/Languages.h"

namespace Palwick {

bool TranslationTable::Read(const Json& table, Known known)
{
    bool hasText = false;
    for (const Json& row : table.Items()) {
        const std::optional<std::string> key = row["Key"].AsString();
        if (!key) continue;
        TextsByLanguage& texts = m_texts[*key];
        // Keys that the table does not name keep their texts even when replacing.
        if (known == Known::Replace) texts.clear();

        for (const KnownLanguage& language : KnownLanguages()) {
            std::string text = row[language.name].AsString().value_or("");
            // A blank cell is skipped, so in a merge the former text survives.
            if (text.empty()) continue;
            texts[std::string(language.name)] = std::move(text);
            hasText = true;
        }
    }
    return hasText;
}

std::string TranslationTable::Find(const std::string& key, const std::string& language) const
{
    const auto texts = m_texts.find(key);
    if (texts == m_texts.end()) return key;
    const auto text = texts->second.find(language);
    return text == texts->second.end() ? key : text->second;
}

} // namespace Palwick
