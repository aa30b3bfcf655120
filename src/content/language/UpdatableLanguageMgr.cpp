/*
 * Keeps the downloadable translations current. When listening begins, the table comes from the
 * stored download, or from the shipped text if no stored one can be read. A bundle update then
 * fetches a new table, which is merged over the texts in memory and stored for the next start.
 */
#include "content/language/UpdatableLanguageMgr.h"

#include "content/tables/TableText.h"
#include "engine/core/Error.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/util/GZipUtil.h"

namespace Palwick {

namespace {

constexpr const char* kTableName = "Language";
constexpr const char* kStoredTableKey = "QV_UPDATABLE_LANGUAGE";

std::optional<Json> StoredTable()
{
    const std::string stored = Preferences::GetString(kStoredTableKey);
    if (stored.empty()) return std::nullopt;
    try {
        return ParseTable(kTableName, GZipUtil::DecompressString(stored));
    } catch (const Error& error) {
        // The empty result makes `LoadLanguage` fall back to the shipped table.
        Log::w("The stored translations are ignored: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void UpdatableLanguageMgr::ListenBundleVersionUpdate()
{
    // Unregistering first keeps a second call from registering the handler twice.
    EventSystem::S().UnRegister(eGameMessage::BundleVersionUpdate, this, &UpdatableLanguageMgr::OnBundleVersionUpdate);
    EventSystem::S().Register(eGameMessage::BundleVersionUpdate, this, &UpdatableLanguageMgr::OnBundleVersionUpdate);
    LoadLanguage();
}

std::string UpdatableLanguageMgr::GetString(const std::string& key) const
{
    // The language is asked for on each call, so a change of language needs no reload.
    return m_table.Find(key, Localization::S().CurrentLanguage());
}

void UpdatableLanguageMgr::LoadLanguage()
{
    std::optional<Json> table = StoredTable();
    if (!table) table = ParseTable(kTableName, ShippedTableText(kTableName));
    if (table) m_table.Load(*table);
}

void UpdatableLanguageMgr::OnBundleVersionUpdate()
{
    LoadDownloadedTableText(kTableName, {this, &UpdatableLanguageMgr::MergeDownloaded});
}

void UpdatableLanguageMgr::MergeDownloaded(const std::string& text)
{
    const std::optional<Json> table = ParseTable(kTableName, text);
    // A table without any text is not stored, so the previous download remains. What is stored is
    // the downloaded text itself, not the merged table.
    if (table && m_table.Merge(*table)) Preferences::SetString(kStoredTableKey, GZipUtil::CompressString(text));
}

} // namespace Palwick
