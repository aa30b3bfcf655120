#pragma once

#include "framework/Prelude.h"

#include <map>

namespace Palwick {

/// Texts by key and language, read from the rows of a "Language" table.
class TranslationTable {
public:
    /// A key that the table names loses the texts that it had.
    void Load(const Json& table) { Read(table, Known::Replace); }
    /// Adds and overwrites, and never removes. False when the table holds no text at all.
    bool Merge(const Json& table) { return Read(table, Known::Keep); }

    /// The key itself when it has no text in that language.
    std::string Find(const std::string& key, const std::string& language) const;

private:
    enum class Known { Replace, Keep };
    using TextsByLanguage = std::map<std::string, std::string>;

    bool Read(const Json& table, Known known);

    std::map<std::string, TextsByLanguage> m_texts;
};

} // namespace Palwick
