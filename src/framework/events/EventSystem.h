#pragma once

#include "framework/events/Messages.h"
#include "framework/singletons/TSingleton.h"

#include <unordered_map>
#include <variant>

namespace Zeltor {

using OnEvent = Delegate<void(int, const Args&)>;

/// The bus for news that crosses features. Delivery is immediate and in the order of registration. A listener ends
/// with its owner, so only one that stops listening earlier needs to unregister.
///
///     EventSystem::S().Register(eGameMessage::NewDayRefresh, this, &DailyTaskPopup::OnNewDay);
///     EventSystem::S().Send(eGameMessage::LevelColorCompleted, {colorIndex});
class EventSystem : public TSingleton<EventSystem> {
public:
    /// A message of any of the enumerations, or its number.
    struct Key {
        template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T> Key(T key) : number(static_cast<int>(key)) {}

        int number;
    };

    /// `handler` is a method of `owner` or a lambda, and takes `(int, const Args&)`, `(const Args&)` or nothing.
    /// False, with a warning, when it is registered already.
    template <class Owner, class Handler>
    bool Register(Key key, Owner* owner, Handler handler)
    {
        return Add(key.number, MakeListener(owner, std::move(handler)));
    }
    bool Register(Key key, OnEvent listener) { return Add(key.number, std::move(listener)); }

    template <class Owner, class Method>
    void UnRegister(Key key, Owner* owner, Method method)
    {
        Remove(key.number, MakeListener(owner, method));
    }
    void UnRegister(Key key, OnEvent listener) { Remove(key.number, std::move(listener)); }

    /// A listener added meanwhile is called in this same delivery, and one removed meanwhile is not. False when the
    /// message has never had a listener.
    bool Send(Key key, const Args& payload = {});

    /// Of all messages, those whose owners are still there.
    int ListenerCount() const;

private:
    using Listener = std::variant<OnEvent, Delegate<void(const Args&)>, Action>;

    /// While a delivery is under way a removed listener leaves an empty place, so that no other changes its index.
    struct ListenerWrap {
        std::vector<Listener> listeners;
        int deliveries = 0;
    };

    template <class Owner, class Handler>
    static Listener MakeListener(Owner* owner, Handler handler)
    {
        if constexpr (std::is_constructible_v<OnEvent, Owner*, Handler>)
            return OnEvent(owner, std::move(handler));
        else if constexpr (std::is_constructible_v<Action, Owner*, Handler>)
            return Action(owner, std::move(handler));
        else
            return Delegate<void(const Args&)>(owner, std::move(handler));
    }

    bool Add(int key, Listener listener);
    void Remove(int key, const Listener& listener);

    std::unordered_map<int, ListenerWrap> m_allListenerMap;
};

} // namespace Zeltor
