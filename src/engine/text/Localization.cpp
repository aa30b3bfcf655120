/*
 * Chooses the language at startup and looks terms up in two tables: the translated one first, then
 * the English one, which the constructor reads and which stays loaded. The constructor and
 * SetCurrentLanguage both switch through Use, which changes the name and the translated table
 * together. A language counts as available only when its table is among the resources, so a stored
 * or device choice without one is passed over. FillPlaceholders then puts the values into the text
 * that was found.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Resources.h"
#include "engine/core/Device.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Languages.h"

namespace Engine {

namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kLanguageKey = "Language";

// Lowercasing and turning hyphens into underscores makes "zh-Hant-TW" and "zh_TW" split alike;
// both give "zh-TW", while "pt-BR" gives "pt". For Chinese only the second part is looked at, and
// anything else there, or nothing, gives "zh-CN".
std::string CodeOfLocale(std::string_view locale)
{
    const std::vector<std::string> parts = Split(ReplaceAll(ToLower(locale), "-", "_"), '_');
    if (parts[0] == "no" || parts[0] == "nn") return "nb";
    if (parts[0] != "zh") return parts[0];
    const std::string variant = parts.size() > 1 ? parts[1] : "";
    return variant == "tw" || variant == "hk" || variant == "mo" || variant == "hant" ? "zh-TW" : "zh-CN";
}

std::string TableName(std::string_view language)
{
    return fmt::format("Terms_{}", language);
}

} // namespace

Localization::Localization() : m_language(kEnglish), m_english(ReadTerms(kEnglish))
{
    std::string wanted = Preferences::GetString(kLanguageKey);
    if (!HasLanguage(wanted)) wanted = DeviceLanguage();
    if (HasLanguage(wanted)) Use(wanted);
}

std::vector<std::string> Localization::Languages() const
{
    std::vector<std::string> names;
    for (const KnownLanguage& language : KnownLanguages())
        if (HasLanguage(language.name)) names.emplace_back(language.name);
    return names;
}

bool Localization::HasLanguage(std::string_view language) const
{
    return Resources::Contains(TableName(language));
}

std::string Localization::DeviceLanguage() const
{
    const std::string code = CodeOfLocale(Device::S().locale);
    const auto languages = KnownLanguages();
    const auto language = std::ranges::find(languages, code, &KnownLanguage::code);
    return std::string(language == languages.end() ? kEnglish : language->name);
}

const std::string& Localization::CurrentLanguage() const
{
    return m_language;
}

std::string Localization::CurrentLanguageCode() const
{
    const KnownLanguage* language = FindKnownLanguage(m_language);
    return std::string(language ? language->code : KnownLanguages().front().code);
}

void Localization::SetCurrentLanguage(std::string_view language)
{
    if (!HasLanguage(language)) return;
    // Stored even when it is the language in use, so that picking it holds against a later change
    // of the device's locale.
    Preferences::SetString(kLanguageKey, language);
    if (language == m_language) return;
    Use(language);
    // Comes after Use, so that listeners that look terms up get the new language.
    languageChanged();
}

std::string Localization::Find(std::string_view term) const
{
    for (const Terms* terms : {&m_translated, &m_english})
        if (const auto found = terms->find(term); found != terms->end()) return found->second;
    return "";
}

Localization::Terms Localization::ReadTerms(std::string_view language)
{
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(TableName(language));
    const Json table = asset ? Json::Parse(asset->Bytes()).value_or(Json()) : Json();
    Terms terms;
    // Blank values are left out, so that Find falls through to the English text for them.
    for (const auto& [term, value] : table.Entries())
        if (auto text = value.AsString(); text && !text->empty()) terms.emplace(term, std::move(*text));
    return terms;
}

void Localization::Use(std::string_view language)
{
    m_language = language;
    m_translated = language == kEnglish ? Terms() : ReadTerms(language);
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values)
{
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        const int index = close == text.npos ? -1 : ParseInt(text.substr(open + 1, close - open - 1)).value_or(-1);
        const bool isPlaceholder = index >= 0 && index < std::ssize(values);
        result.append(text.substr(0, open)).append(isPlaceholder ? values[index] : "{");
        // Only the brace is skipped when it opens no placeholder, so that one further in is still
        // found: with the value "7", "{a{0}" becomes "{a7". Filled-in values go straight to the
        // result and are not searched for braces.
        text.remove_prefix((isPlaceholder ? close : open) + 1);
    }
    return result.append(text);
}

} // namespace Engine
