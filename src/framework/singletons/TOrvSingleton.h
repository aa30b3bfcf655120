#pragma once

#include "engine/scene/Scene.h"
#include "framework/singletons/InstanceSlot.h"
#include "framework/singletons/OrvSingleton.h"

namespace Zeltor {

/// The base of a manager that is made on first use and outlives scene changes. A class chooses its node with a public
/// `static constexpr std::string_view kObjectPath = "[Game]/DataManager";`, or gets one of its own.
template <class T>
class TOrvSingleton : public OrvSingleton {
public:
    static constexpr std::string_view kObjectPath{};

    /// Throws when the game is quitting and there is none.
    static T& S()
    {
        T* instance = Find();
        if (!instance) ThrowQuitting(typeid(T));
        return *instance;
    }

    /// As `S()`, for code that may run during shutdown: null where `S()` would throw.
    static T* Find()
    {
        Ref<T>& instance = InstanceSlot<T>::S().instance;
        if (!instance && !IsApplicationQuit()) CreateOrvSingleton(instance);
        return instance.Get();
    }

    /// Never makes one.
    static bool Exists() { return bool(InstanceSlot<T>::S().instance); }

    /// Destroys the instance's node; the next `S()` makes a fresh one.
    virtual void Reset()
    {
        InstanceSlot<T>::S().instance = nullptr;
        SetActive(false);
        GetNode().SetName({});
        GetNode().Destroy();
    }

private:
    static void CreateOrvSingleton(Ref<T>& instance)
    {
        instance = Scene::S().FindComponent<T>();
        if (!instance) {
            Node& node = NodeFor(typeid(T), T::kObjectPath, true);
            // Its hooks may ask for `S()`, so they wait until the instance is known.
            const Node::Assembly hooksWait(node);
            instance = node.Add<T>();
        }
        static_cast<TOrvSingleton&>(*instance).OnSingletonInit();
    }
};

} // namespace Zeltor
