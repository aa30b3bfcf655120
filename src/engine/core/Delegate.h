#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Engine {

template <class Signature>
class Delegate;

/// A callback with an owner: `{this, &Shop::OnClosed}` or `{this, [this] { ... }}`. Calling one that is empty, or whose
/// owner is gone, does nothing. Two made from the same object and method are equal; a lambda equals only its copies.
template <class Result, class... Params>
class Delegate<Result(Params...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free function, or a lambda without captures: nothing that it uses can go away, so it needs no owner.
    template <std::convertible_to<Result (*)(Params...)> Function>
    Delegate(Function function)
    {
        Result (*pointer)(Params...) = function;
        m_call = std::make_shared<Call>(pointer);
        Identify(pointer);
    }

    template <std::derived_from<Object> Owner, class Callable>
    requires std::is_invocable_r_v<Result, Callable&, Params...> ||
        std::is_invocable_r_v<Result, Callable&, Owner*, Params...>
        Delegate(Owner* owner, Callable callable) : m_owner(owner->Life()), m_isOwned(true)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            m_call = std::make_shared<Call>([owner, callable](Params... params) {
                return static_cast<Result>((owner->*callable)(std::forward<Params>(params)...));
            });
            Identify(callable);
        } else {
            m_call = std::make_shared<Call>(std::move(callable));
            Identify(m_call.get());
        }
    }

    explicit operator bool() const { return m_call && (!m_isOwned || m_owner.IsAlive()); }

    Result operator()(Params... params) const
    {
        if (!*this) return Result();
        const auto call = m_call; // The callee may reassign or destroy this delegate.
        return (*call)(std::forward<Params>(params)...);
    }

    bool operator==(const Delegate& other) const { return m_owner == other.m_owner && m_identity == other.m_identity; }

private:
    using Call = std::function<Result(Params...)>;

    template <class Pointer>
    void Identify(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(m_identity));
        std::memcpy(m_identity.data(), &pointer, sizeof(Pointer));
    }

    std::shared_ptr<Call> m_call;
    Lifetime m_owner;
    std::array<char, 2 * sizeof(void*)> m_identity{};
    bool m_isOwned = false;
};

using Action = Delegate<void()>;

} // namespace Engine
