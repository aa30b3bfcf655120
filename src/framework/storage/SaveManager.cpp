#include "framework/storage/SaveManager.h"

#include "engine/core/LogStream.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/text/Localization.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/diagnostics/Log.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Utilities.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr int kDefaultScramblingKey = 0x5d1e47a3;

} // namespace

void SaveManager::Register(ISaveable& saveable)
{
    if (std::ranges::count(m_saveables, &saveable) > 0)
        Log::w("[SaveManager] The ISaveable {} has already been registed", saveable.SaveId());
    else
        m_saveables.push_back(&saveable);
}

void SaveManager::Unregister(ISaveable& saveable)
{
    if (std::erase(m_saveables, &saveable) > 0) Save(saveable);
}

void SaveManager::Save()
{
    for (ISaveable* saveable : std::vector(m_saveables))
        Save(*saveable);
    ScheduleNextSave();
}

void SaveManager::Save(ISaveable& saveable)
{
    if (!saveable.ShouldSave()) return;
    try {
        Files::Write(GetSaveFilePath(saveable.SaveId()), Scramble(Utilities::ConvertToJsonString(saveable.Save())));
    } catch (const std::exception& exception) {
        Log::e("An exception occured while saving {}", saveable.SaveId());
        LogStream::S().WriteException(exception);
    }
}

std::optional<Json> SaveManager::LoadSave(std::string_view saveName) const
{
    const std::string path = GetSaveFilePath(saveName);
    try {
        std::optional<std::string> text = Files::Read(path);
        if (!text) return std::nullopt;
        std::optional<Json> saveData = Json::Parse(Scramble(std::move(*text)));
        if (saveData && saveData->IsObject()) return saveData;
    } catch (const StorageError& error) {
        LogStream::S().WriteException(error);
    }
    // Left where it is, it would be replaced by the next save, and with it all that might still be rescued.
    Guarded([&] { Log::w("[SaveManager] {} could not be loaded and is kept as {}", path, Files::SetAside(path)); });
    return std::nullopt;
}

std::string SaveManager::SaveFolderPath()
{
    return Files::DataPath("ZP_SaveFiles");
}

std::string SaveManager::GetSaveFilePath(std::string_view saveName)
{
    return fmt::format("{}/{}.json", SaveFolderPath(), saveName);
}

void SaveManager::OnStart()
{
    CrashReporter::OnIOExceptionEvent().Add(this, &SaveManager::OnStorageFailure);
    ScheduleNextSave();
}

void SaveManager::OnUpdate()
{
    if (m_options.saveInterval > 0 && Time::Real() >= m_nextSaveTime) Save();
}

void SaveManager::OnPause(bool isPaused)
{
    if (isPaused) Save();
}

void SaveManager::OnDestroy()
{
    SingletonComponent::OnDestroy();
    CrashReporter::OnIOExceptionEvent().Remove({this, &SaveManager::OnStorageFailure});
    Save();
}

void SaveManager::ScheduleNextSave()
{
    m_nextSaveTime = Time::Real() + m_options.saveInterval;
}

void SaveManager::OnStorageFailure()
{
    if (UIManager::Exists()) UIManager::S().ShowMessage(Term("InsufficientStorage"), Term("InsufficientStorageWords"));
}

std::string SaveManager::Scramble(std::string text) const
{
    if (!m_options.enableEncryption) return text;
    const auto key = static_cast<uint32_t>(JsonHelper::GetInt(Settings::S().At("keys.save"), kDefaultScramblingKey));
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ (key >> (i % 4 * 8)));
    return text;
}

} // namespace Palwick
