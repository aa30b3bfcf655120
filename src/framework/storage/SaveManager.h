#pragma once

#include "engine/storage/KeptFile.h"
#include "framework/singletons/SingletonComponent.h"
#include "framework/storage/ISaveable.h"

#include <map>

namespace Palwick {

/// Keeps a JSON file for each registered manager, and writes them at an interval, on the way to the background and when
/// its scene ends. A write that fails leaves the old file, and the player is told. Each file keeps its last good copy
/// beside it, from which the manager starts when the file itself is damaged.
class SaveManager : public SingletonComponent<SaveManager> {
public:
    struct Options {
        /// Seconds; 0 for no periodic saves.
        float saveInterval = 5;
        /// Files are scrambled, against idle editing only.
        bool enableEncryption = false;
    };

    SaveManager() = default;
    explicit SaveManager(Options options) : m_options(options) {}

    /// It must unregister before it is destroyed, which saves it once more.
    void Register(ISaveable& saveable);
    void Unregister(ISaveable& saveable);

    void Save();
    void Save(ISaveable& saveable);

    /// Nothing when there is no file. One that cannot be read or understood is set aside, and its good copy is read in
    /// its place; when that fails too, the player is told at the start.
    std::optional<Json> LoadSave(const ISaveable& saveable);
    /// A file of any object is sound here.
    std::optional<Json> LoadSave(std::string_view saveName);

    static std::string SaveFolderPath();
    static std::string GetSaveFilePath(std::string_view saveName);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    std::optional<Json> LoadSave(std::string_view saveName, const std::function<bool(const Json&)>& isSound);
    void ScheduleNextSave();
    void OnStorageFailure();
    KeptFile& FileOf(std::string_view saveName);
    /// Its own inverse.
    std::string Scramble(std::string text) const;

    Options m_options;
    std::vector<ISaveable*> m_saveables;
    std::map<std::string, KeptFile, std::less<>> m_files;
    /// Some stored work could not be read at all.
    bool m_isWorkLost = false;
    /// In real time, which no change of the date disturbs.
    double m_nextSaveTime = 0;
};

} // namespace Palwick
