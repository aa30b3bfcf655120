#pragma once

#include "content/language/TranslationTable.h"
#include "framework/singletons/TSingleton.h"

namespace Palwick {

/// The translations that arrive with the content, such as the names of new categories. It starts from the table that
/// was downloaded last, or else from the shipped one.
class UpdatableLanguageMgr : public TSingleton<UpdatableLanguageMgr> {
public:
    /// Loads the table, and from now on merges in the downloaded one at every `BundleVersionUpdate`.
    void ListenBundleVersionUpdate();

    /// The text in the current language, or else the key itself.
    std::string GetString(const std::string& key) const;

private:
    void LoadLanguage();
    void OnBundleVersionUpdate();
    void MergeDownloaded(const std::string& text);

    TranslationTable m_table;
};

} // namespace Palwick
