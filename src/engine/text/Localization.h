#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The interface's terms in every language, read from the resources "Terms_" + language. Languages go by their English
/// names: "German", "Chinese (Traditional)". The choice is stored in the preferences; at first it is the device's.
class Localization : public Service<Localization> {
public:
    Localization();

    /// Those that have terms, English first.
    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view language) const;
    /// The name of the locale's language, whether or not it has terms; "English" when it is unknown.
    std::string DeviceLanguage() const;

    const std::string& CurrentLanguage() const;
    /// As "de" or "zh-TW".
    std::string CurrentLanguageCode() const;
    /// One that has no terms is ignored.
    void SetCurrentLanguage(std::string_view language);

    /// The English text when the current language lacks the term, and "" when that does too.
    std::string Find(std::string_view term) const;

    Event<> languageChanged;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    static Terms ReadTerms(std::string_view language);
    void Use(std::string_view language);

    std::string m_language;
    Terms m_english;
    Terms m_translated;
};

/// Fills "{0}", "{1}" and so on. Braces that mean nothing are left as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// A term in the current language: `Term("LevelNumber", 3)`.
template <class... Values>
std::string Term(std::string_view term, const Values&... values)
{
    return FillPlaceholders(Localization::S().Find(term), {fmt::to_string(values)...});
}

} // namespace Engine
