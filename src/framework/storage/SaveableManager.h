#pragma once

#include "framework/storage/SaveManager.h"

namespace Palwick {

/// The base of a scene manager with a save file. It calls `InitSave` from its `OnCreate`, and is saved once more when
/// it is destroyed.
template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
protected:
    /// `saveData` is null when there was no file.
    virtual void LoadSaveData(bool exists, const Json& saveData) = 0;

    virtual void InitSave()
    {
        const std::optional<Json> saveData = SaveManager::S().LoadSave(*this);
        LoadSaveData(saveData.has_value(), saveData.value_or(nullptr));
        // Only now, so that a load that threw is never followed by a save of half the state.
        SaveManager::S().Register(*this);
    }

    void OnDestroy() override
    {
        SingletonComponent<T>::OnDestroy();
        if (SaveManager::Exists()) SaveManager::S().Unregister(*this);
    }
};

} // namespace Palwick
