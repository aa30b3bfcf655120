/*
 * Delivers numbered messages to the listeners registered under each number. A removal only blanks
 * its place in the list, and the next successful Add for that number sweeps the blanks out if no
 * delivery of it is running. This lets a listener register, unregister or send again from inside
 * its own call.
 */
#include "framework/events/EventSystem.h"

#include "framework/diagnostics/Log.h"

namespace Zeltor {

namespace {

/// Calls a listener with as much as it wants to know.
struct Delivery {
    int key;
    const Args& payload;

    void operator()(const OnEvent& listener) const { listener(key, payload); }
    void operator()(const Delegate<void(const Args&)>& listener) const { listener(payload); }
    void operator()(const Action& listener) const { listener(); }
};

/// Keeps a count up for as long as it lives, exceptions included.
class Raised {
public:
    explicit Raised(int& count) : m_count(count) { ++m_count; }
    Raised(const Raised&) = delete;
    ~Raised() { --m_count; }

private:
    int& m_count;
};

constexpr auto kIsGone = [](const auto& listener) {
    return std::visit([](const auto& call) { return !call; }, listener);
};

} // namespace

bool EventSystem::Send(Key key, const Args& payload)
{
    const auto found = m_allListenerMap.find(key.number);
    if (found == m_allListenerMap.end()) return false;

    // References to elements of an unordered_map survive a rehash, so this one holds even if a
    // listener registers for a new number.
    ListenerWrap& wrap = found->second;
    // A count, not a flag: when a listener sends the same message again, the end of the inner
    // delivery must not allow a sweep under the outer one.
    const Raised delivering(wrap.deliveries);
    // The size is read again each round, and the listener is copied before its call, because an
    // Add made meanwhile may reallocate the vector.
    for (size_t i = 0; i < wrap.listeners.size(); ++i) // NOLINT(modernize-loop-convert): the list may grow
        std::visit(Delivery{key.number, payload}, Listener(wrap.listeners[i]));
    return true;
}

int EventSystem::ListenerCount() const
{
    int count = 0;
    for (const auto& [key, wrap] : m_allListenerMap)
        count += static_cast<int>(std::ranges::count_if(wrap.listeners, std::not_fn(kIsGone)));
    return count;
}

bool EventSystem::Add(int key, Listener listener)
{
    ListenerWrap& wrap = m_allListenerMap[key];
    if (std::ranges::find(wrap.listeners, listener) != wrap.listeners.end()) {
        Log::w("Already Register Same Event:{}", MessageName(key));
        return false;
    }
    // Erasing shifts the later listeners down, which would make a running Send skip some.
    if (wrap.deliveries == 0) std::erase_if(wrap.listeners, kIsGone);
    wrap.listeners.push_back(std::move(listener));
    return true;
}

void EventSystem::Remove(int key, const Listener& listener)
{
    const auto found = m_allListenerMap.find(key);
    // `Listener()` holds an empty OnEvent, which is what kIsGone looks for.
    if (found != m_allListenerMap.end()) std::ranges::replace(found->second.listeners, listener, Listener());
}

} // namespace Zeltor
