#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowEmptyRef();

/// A pointer that owns nothing and reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be incomplete where a `Ref<T>` is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : m_target(&target), m_life(target.Life()) {}
    Ref(T* target) : m_target(target), m_life(target ? target->Life() : Lifetime()) {}

    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is gone.
    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const
    {
        if (!m_life.IsAlive()) ThrowEmptyRef();
        return *m_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Lifetime m_life;
};

} // namespace Engine
