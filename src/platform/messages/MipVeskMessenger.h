#pragma once

#include "engine/scene/Component.h"
#include "platform/messages/MessengerEvents.h"

/// The one door through which the native plugin talks back: a message is a name and a text, and becomes an event or a
/// call to a facade. `Platform` puts it on the node that the plugin addresses.
class MipVeskMessenger : public Engine::Component {
public:
    static constexpr const char* kNodeName = "VeskMessenger";

    static MessengerEvents& Events() { return MessengerEvents::S(); }
    static bool ApplicationIsQuitting();

    /// Listeners run inside this call. A payload that makes no sense is dropped, and an unknown message logged.
    void Receive(const std::string& message, const std::string& payload);

protected:
    void OnAttach() override;
};

/// The receiver under the name of its node.
class VeskMessenger : public MipVeskMessenger {};
