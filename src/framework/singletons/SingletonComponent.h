#pragma once

#include "engine/scene/Scene.h"
#include "framework/singletons/InstanceSlot.h"

namespace Zeltor {

/// The part of `SingletonComponent` that does not depend on the class.
class SceneSingleton : public Component {
public:
    /// Runs `OnInitialize`, once.
    void Initialize();

protected:
    virtual void OnInitialize() {}

    static void WarnOfAbsence(const std::type_info& type);
    static void WarnOfDuplicate(const std::type_info& type);
    [[noreturn]] static void ThrowAbsent(const std::type_info& type);

private:
    bool m_isInitialized = false;
};

/// The base of a manager that a scene puts in place, and that ends with the scene. A class that overrides `OnCreate` or
/// `OnDestroy` calls this one's first.
template <class T>
class SingletonComponent : public SceneSingleton {
public:
    /// Throws when the scene has none.
    static T& S()
    {
        T* instance = Find();
        if (!instance) ThrowAbsent(typeid(T));
        return *instance;
    }

    /// Null, with a warning, when the scene has none.
    static T* Find()
    {
        Ref<T>& instance = Instance();
        if (!instance) {
            instance = Scene::S().FindComponent<T>();
            instance ? instance->Initialize() : WarnOfAbsence(typeid(T));
        }
        return instance.Get();
    }

    /// One is registered. This neither searches nor warns.
    static bool Exists() { return bool(Instance()); }

    /// False when another is the instance already.
    bool SetInstance()
    {
        T* self = static_cast<T*>(this);
        if (Instance() && Instance() != self) {
            WarnOfDuplicate(typeid(T));
            return false;
        }
        Instance() = self;
        Initialize();
        return true;
    }

protected:
    void OnCreate() override { SetInstance(); }

    void OnDestroy() override
    {
        if (Instance() == static_cast<T*>(this)) Instance() = nullptr;
    }

private:
    static Ref<T>& Instance() { return InstanceSlot<T>::S().instance; }
};

} // namespace Zeltor
