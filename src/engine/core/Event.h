#pragma once

#include "engine/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// Listeners, called in the order in which they were added. The list may change, or be destroyed, while it is being
/// called: a listener added meanwhile waits for the next time, and one removed meanwhile is not called.
template <class... Params>
class Event {
public:
    using Listener = Delegate<void(Params...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(Listener listener)
    {
        std::erase_if(m_listeners, [](const auto& slot) { return !*slot; });
        m_listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable)
    {
        Add(Listener(owner, std::move(callable)));
    }

    /// Removes, then adds: the listener is held once, and last.
    void AddOnce(const Listener& listener)
    {
        Remove(listener);
        Add(listener);
    }

    /// Removes the last listener equal to this one.
    void Remove(const Listener& listener)
    {
        const auto slot = std::find_if(
            m_listeners.rbegin(), m_listeners.rend(), [&](const auto& candidate) { return *candidate == listener; });
        if (slot == m_listeners.rend()) return;
        **slot = nullptr;
        m_listeners.erase(std::next(slot).base());
    }

    void Clear()
    {
        for (const auto& slot : m_listeners)
            *slot = nullptr;
        m_listeners.clear();
    }

    /// The listeners whose owners are still there.
    int Count() const
    {
        return static_cast<int>(std::ranges::count_if(m_listeners, [](const auto& slot) { return bool(*slot); }));
    }

    void operator()(Params... params) const
    {
        ForEach([&](const Listener& listener) { listener(params...); });
    }

    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        const auto listeners = m_listeners;
        for (const auto& slot : listeners)
            visit(*slot);
    }

private:
    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace Engine
