/*
 * Puts preference values into the store at once but delays saving it, and keeps a registry of the
 * keys that belong to the backup. A setter marks the registry as changed when its key is new, and
 * `Save` marks the store. The component's `OnUpdate` turns both marks into a single save, and
 * `OnQuit` flushes what is still pending. `Backup` reads the values back from the store by their
 * registered types.
 */
#include "framework/storage/PlayerPrefsMgr.h"

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/storage/BackupRegistry.h"
#include "platform/bridge/NimJni.h"

namespace Zeltor {

namespace {

using ValueType = BackupRegistry::ValueType;

/// Apart from the component, since keys are still set while the scene is being taken down.
struct PendingWrites : Service<PendingWrites> {
    // Empty until it is first needed, then parsed from the stored list.
    std::optional<BackupRegistry> registry;
    bool isSaveDirty = false;
    bool isKeysBackupDirty = false;
};

BackupRegistry& Registry()
{
    std::optional<BackupRegistry>& registry = PendingWrites::S().registry;
    if (!registry) {
        PlayerPrefsMgr::Find(); // The component runs the flushes.
        registry = BackupRegistry::Parse(Preferences::GetString(PlayerPrefsMgr::kCachedKeysKey));
    }
    return *registry;
}

void Flush()
{
    PendingWrites& pending = PendingWrites::S();
    // Both marks are cleared up front, and a flush with neither set writes nothing.
    const bool isSaveDirty = std::exchange(pending.isSaveDirty, false);
    const bool haveKeysChanged = std::exchange(pending.isKeysBackupDirty, false);
    // The list must be in the store before the save below, or that save would miss it.
    if (haveKeysChanged) Preferences::SetString(PlayerPrefsMgr::kCachedKeysKey, Registry().Text());
    if (haveKeysChanged || isSaveDirty) Preferences::Save();
}

void OnRegistryChanged()
{
    PendingWrites::S().isKeysBackupDirty = true;
    // No later flush will come.
    if (OrvSingleton::IsApplicationQuit()) Flush();
}

void RegisterKey(std::string_view key, ValueType type)
{
    if (Registry().Set(key, type)) OnRegistryChanged();
}

Json StoredValue(const BackupRegistry::Entry& entry)
{
    if (entry.type == ValueType::Float) return Preferences::GetFloat(entry.key);
    if (entry.type == ValueType::Int) return Preferences::GetInt(entry.key);
    return Preferences::GetString(entry.key);
}

} // namespace

int PlayerPrefsMgr::GetInt(std::string_view key, int fallback)
{
    return Preferences::GetInt(key, fallback);
}

float PlayerPrefsMgr::GetFloat(std::string_view key, float fallback)
{
    return Preferences::GetFloat(key, fallback);
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view fallback)
{
    return Preferences::GetString(key, fallback);
}

bool PlayerPrefsMgr::HasKey(std::string_view key)
{
    return Preferences::HasKey(key);
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value, bool isBackedUp)
{
    Preferences::SetInt(key, value);
    // This only ever adds: a key registered earlier stays in the backup when it is set with false.
    if (isBackedUp) RegisterKey(key, ValueType::Int);
}

void PlayerPrefsMgr::SetFloat(std::string_view key, float value, bool isBackedUp)
{
    Preferences::SetFloat(key, value);
    if (isBackedUp) RegisterKey(key, ValueType::Float);
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value, bool isBackedUp)
{
    Preferences::SetString(key, value);
    if (isBackedUp) RegisterKey(key, ValueType::String);
}

void PlayerPrefsMgr::DeleteKey(std::string_view key, bool isBackedUp)
{
    Preferences::DeleteKey(key);
    // For a key outside the backup, the short circuit leaves the registry alone.
    if (isBackedUp && Registry().Remove(key)) OnRegistryChanged();
}

void PlayerPrefsMgr::Save(bool directly)
{
    // The delayed form only sets a mark, so many calls between two flushes cost one save.
    if (directly)
        Preferences::Save();
    else
        PendingWrites::S().isSaveDirty = true;
}

std::string PlayerPrefsMgr::Backup()
{
    Json snapshot = Json::MakeObject();
    for (const BackupRegistry::Entry& entry : Registry().Entries())
        snapshot.Set(entry.key, StoredValue(entry));
    // The list of keys goes in under its own key, so the snapshot carries the types as well as the
    // values.
    if (!Registry().Entries().empty()) snapshot.Set(kCachedKeysKey, Registry().Text());
    if (const std::string deviceId = NimJni::GetDeviceId(); !deviceId.empty()) snapshot.Set(kDeviceIdKey, deviceId);
    return snapshot.Text();
}

void PlayerPrefsMgr::OnUpdate()
{
    // The timer begins at the full interval, so the first update flushes. After that, at 0.4
    // seconds a frame, every third frame does, at 1.2, and the extra 0.2 is dropped.
    m_timer += Time::Delta();
    if (m_timer < kFlushInterval) return;
    m_timer = 0;
    Flush();
}

void PlayerPrefsMgr::OnQuit()
{
    Flush();
}

} // namespace Zeltor
