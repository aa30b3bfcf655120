/*
 * Maps the current language to the bundle that holds its interface images; without an entry the
 * result is empty, and `LoadAssetAsync` then calls back without loading.
 */
#include "content/language/LocalizationUIManager.h"

#include "engine/text/Localization.h"

namespace Palwick {

namespace {

// Names must match exactly, case included; both forms of Chinese share one bundle.
constexpr std::pair<std::string_view, const char*> kLanguageBundles[] = {
    {"Spanish", "ui_spanish"},
    {"French", "ui_french"},
    {"Portuguese", "ui_portuguese"},
    {"German", "ui_german"},
    {"Russian", "ui_russian"},
    {"Italian", "ui_italian"},
    {"Japanese", "ui_japanese"},
    {"Chinese", "ui_chinese"},
    {"Chinese (Traditional)", "ui_chinese"},
};

} // namespace

std::optional<std::string> LocalizationUIManager::BundleNameOf(std::string_view language)
{
    for (const auto& [name, bundle] : kLanguageBundles)
        if (name == language) return bundle;
    return std::nullopt;
}

std::optional<std::string> LocalizationUIManager::CurrentBundleName()
{
    return BundleNameOf(Localization::S().CurrentLanguage());
}

} // namespace Palwick
