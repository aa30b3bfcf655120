/*
 * Runs the save files of the registered saveables. Saving turns the state into JSON text,
 * scrambles it if that option is on, and writes it through the `KeptFile` held for its name.
 * Loading goes the other way and accepts a text only if it parses and passes a soundness check. A
 * load that finds its work lost sets a flag, which `OnStart` turns into one message, so the loads
 * it reports are those made before it. The timer, a pause and destruction each save everything
 * registered.
 */
#include "framework/storage/SaveManager.h"

#include "engine/core/LogStream.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/diagnostics/Log.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Utilities.h"
#include "ui/popups/StorageFullNotice.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr int kDefaultScramblingKey = 0x5d1e47a3;
/// Every picture of the catalogue, fully coloured, writes less than a megabyte. A file a hundred times as large was not
/// written by the game, and reading it would cost several times its size.
constexpr size_t kLargestSaveFile = 128 << 20;

} // namespace

void SaveManager::Register(ISaveable& saveable)
{
    // Saveables are compared by address, so one object is saved once a round.
    if (std::ranges::count(m_saveables, &saveable) > 0)
        Log::w("[SaveManager] The ISaveable {} has already been registed", saveable.SaveId());
    else
        m_saveables.push_back(&saveable);
}

void SaveManager::Unregister(ISaveable& saveable)
{
    // `Save` calls the object's virtual methods, so it must still be whole here.
    if (std::erase(m_saveables, &saveable) > 0) Save(saveable);
}

void SaveManager::Save()
{
    // The loop runs over a copy, since a saveable's own code could register or unregister and
    // change the list.
    for (ISaveable* saveable : std::vector(m_saveables))
        Save(*saveable);
    ScheduleNextSave();
}

void SaveManager::Save(ISaveable& saveable)
{
    if (!saveable.ShouldSave()) return;
    // A saveable that throws is logged, and the others of the round are still saved.
    try {
        FileOf(saveable.SaveId()).Write(Scramble(Utilities::ConvertToJsonString(saveable.Save())));
    } catch (const std::exception& exception) {
        Log::e("An exception occured while saving {}", saveable.SaveId());
        LogStream::S().WriteException(exception);
    }
}

std::optional<Json> SaveManager::LoadSave(const ISaveable& saveable)
{
    return LoadSave(saveable.SaveId(), [&saveable](const Json& saveData) { return saveable.IsSound(saveData); });
}

std::optional<Json> SaveManager::LoadSave(std::string_view saveName)
{
    return LoadSave(saveName, [](const Json& saveData) { return saveData.IsObject(); });
}

std::optional<Json> SaveManager::LoadSave(std::string_view saveName, const std::function<bool(const Json&)>& isSound)
{
    // The text that is loaded is the one that was checked last.
    std::optional<Json> saveData;
    const auto isSoundText = [&](const std::string& text) {
        saveData = Json::Parse(Scramble(text));
        return saveData && isSound(*saveData);
    };
    const KeptFile::Loaded loaded = FileOf(saveName).Load(isSoundText, kLargestSaveFile);
    // Combined with the old value, so a later good load does not hide an earlier loss.
    m_isWorkLost |= loaded.source == KeptFile::Source::Lost;
    // A text that failed its check may have left a value in `saveData`, so it counts only when a
    // text was loaded.
    return loaded.text ? std::move(saveData) : std::nullopt;
}

KeptFile& SaveManager::FileOf(std::string_view saveName)
{
    auto file = m_files.find(saveName);
    // References into a `std::map` stay valid as more names are added, so the result can be handed
    // out.
    if (file == m_files.end()) file = m_files.emplace(std::string(saveName), GetSaveFilePath(saveName)).first;
    return file->second;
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
    // Both kinds of stored work are one loss to the player, and one message.
    const bool isPreferenceLoss = Preferences::TakeLoss();
    // `TakeLoss` has its own statement above because `||` would skip it after a lost file.
    if ((std::exchange(m_isWorkLost, false) || isPreferenceLoss) && UIManager::Exists())
        UIManager::S().ShowMessage(Term("Warning"), Term("ProgressLost"));
}

void SaveManager::OnUpdate()
{
    // An interval of 0 stops only this timer; a pause still saves.
    if (m_options.saveInterval > 0 && Time::Real() >= m_nextSaveTime) Save();
}

void SaveManager::OnPause(bool isPaused)
{
    if (isPaused) Save();
}

void SaveManager::OnDestroy()
{
    // The base goes first and clears the instance, so a `SaveableManager` destroyed later finds
    // none and does not try to unregister.
    SingletonComponent::OnDestroy();
    CrashReporter::OnIOExceptionEvent().Remove({this, &SaveManager::OnStorageFailure});
    Save();
}

void SaveManager::ScheduleNextSave()
{
    // Counted from now, so a save on pause also puts off the next timed one.
    m_nextSaveTime = Time::Real() + m_options.saveInterval;
}

void SaveManager::OnStorageFailure()
{
    StorageFullNotice::S().Show();
}

std::string SaveManager::Scramble(std::string text) const
{
    if (!m_options.enableEncryption) return text;
    const auto key = static_cast<uint32_t>(JsonHelper::GetInt(Settings::S().At("keys.save"), kDefaultScramblingKey));
    // The four bytes of the key are used in turn, lowest first: with a key of 0x04030201,
    // characters 0 to 4 are combined with 1, 2, 3, 4 and 1 again. A file reads back only under the
    // option and key it was written with.
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ (key >> (i % 4 * 8)));
    return text;
}

} // namespace Palwick
