#pragma once

#include "framework/singletons/InstanceSlot.h"

/// The base of a service component that the start-up puts on the global object. Unlike a singleton, asking for it never
/// makes one.
template <class T>
class CurrentComponent : public Engine::Component {
public:
    /// Throws while there is none.
    static T& Current() { return *Slot(); }
    static T* Find() { return Slot().Get(); }

protected:
    void OnCreate() override { Slot() = static_cast<T*>(this); }

private:
    static Engine::Ref<T>& Slot() { return Zeltor::InstanceSlot<T>::S().instance; }
};
