#pragma once

#include "engine/core/Json.h"

namespace Palwick {

/// State that the `SaveManager` keeps in a JSON file.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// The file's base name.
    virtual std::string SaveId() const = 0;
    virtual bool ShouldSave() const { return true; }
    /// The whole state, as an object.
    virtual Engine::Json Save() = 0;
    /// Whether a file holds what `Save` writes. One that parses but does not is damaged like one cut short.
    virtual bool IsSound(const Engine::Json& saveData) const { return saveData.IsObject(); }
};

} // namespace Palwick
