#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Service.h"

namespace Engine {

/// The built-in assets (interface art, sounds, terms): the shipped bundle "resources", open for the whole run.
class Resources : public Service<Resources> {
public:
    Resources();

    static bool Contains(std::string_view name);

    /// Empty when it is missing or of another type.
    template <class T>
    static Ref<T> Load(std::string_view name)
    {
        return dynamic_cast<T*>(S().LoadAny(name).Get());
    }

private:
    Ref<Asset> LoadAny(std::string_view name);

    std::unique_ptr<Bundle> m_bundle;
};

} // namespace Engine
