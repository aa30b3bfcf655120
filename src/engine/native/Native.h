#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Service.h"

#include <map>

namespace Engine {

/// The platform's side of the game: classes with static methods, reached by name. Arguments and results are null,
/// booleans, numbers and strings.
class NativePlugin : public Object {
public:
    /// Throws an `Error` for a class or a method that it does not have.
    virtual Json Call(std::string_view className, std::string_view method, const Json::Array& arguments) = 0;
    /// Hands a web or mail address to the system; false when that failed.
    virtual bool OpenLink(const std::string& address) = 0;
};

/// The road between the game and its native plugin, both ways. It owns the plugin.
class Native : public Service<Native> {
public:
    using Receiver = Delegate<void(const std::string& message, const std::string& argument)>;

    void SetPlugin(std::unique_ptr<NativePlugin> plugin);

    /// Throws when there is no plugin, and whatever the plugin throws.
    Json Call(std::string_view className, std::string_view method, const Json::Array& arguments = {});
    bool OpenLink(const std::string& address);

    /// Names the one who takes the messages sent to `name`.
    void SetReceiver(const std::string& name, Receiver receiver);
    /// The plugin's way back, from the main thread and at once. A message that nobody takes is logged and dropped.
    void Send(const std::string& receiver, const std::string& message, const std::string& argument);

private:
    std::unique_ptr<NativePlugin> m_plugin;
    std::map<std::string, Receiver> m_receivers;
};

} // namespace Engine
