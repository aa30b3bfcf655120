#pragma once

#include "framework/Prelude.h"
#include "framework/singletons/ISingleton.h"

namespace Zeltor {

/// The base of a manager with no place in the scene. The first `S()` of a run makes it, and the run owns it.
template <class T>
class TSingleton : public Object, public ISingleton {
public:
    static T& S()
    {
        T& instance = ServiceSet::Current().Get<T>();
        TSingleton& base = instance;
        if (!std::exchange(base.m_isSingletonInitialised, true)) base.OnSingletonInit();
        return instance;
    }

    /// Null until something has called `S()`.
    static T* Find() { return ServiceSet::Current().Find<T>(); }

private:
    bool m_isSingletonInitialised = false;
};

} // namespace Zeltor
