#pragma once

#include "framework/singletons/SingletonComponent.h"
#include "framework/storage/ISaveable.h"

namespace Palwick {

/// Keeps a JSON file for each registered manager, and writes them at an interval, on the way to the background and when
/// its scene ends. A write that fails leaves the old file, and the player is told.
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

    /// Nothing when there is no file. One that cannot be read or understood is set aside, and counts as none.
    std::optional<Json> LoadSave(const ISaveable& saveable) const { return LoadSave(saveable.SaveId()); }
    std::optional<Json> LoadSave(std::string_view saveName) const;

    static std::string SaveFolderPath();
    static std::string GetSaveFilePath(std::string_view saveName);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    void ScheduleNextSave();
    void OnStorageFailure();
    /// Its own inverse.
    std::string Scramble(std::string text) const;

    Options m_options;
    std::vector<ISaveable*> m_saveables;
    /// In real time, which no change of the date disturbs.
    double m_nextSaveTime = 0;
};

} // namespace Palwick
