/*
 * Passes calls from the game to the plugin and messages from the plugin to receivers registered by
 * name. Without a plugin, Call throws while OpenLink just returns false.
 */
#include "engine/native/Native.h"

#include "engine/core/Error.h"
#include "engine/core/LogStream.h"

#include <fmt/format.h>

namespace Engine {

void Native::SetPlugin(std::unique_ptr<NativePlugin> plugin)
{
    m_plugin = std::move(plugin);
}

Json Native::Call(std::string_view className, std::string_view method, const Json::Array& arguments)
{
    if (!m_plugin) throw Error("NativeError", fmt::format("there is no plugin to answer {}.{}", className, method));
    return m_plugin->Call(className, method, arguments);
}

bool Native::OpenLink(const std::string& address)
{
    return m_plugin && m_plugin->OpenLink(address);
}

void Native::SetReceiver(const std::string& name, Receiver receiver)
{
    // Replaces any earlier receiver of that name. An empty one silences the name, as Send treats
    // it like a missing entry.
    m_receivers[name] = std::move(receiver);
}

void Native::Send(const std::string& receiver, const std::string& message, const std::string& argument)
{
    const auto taker = m_receivers.find(receiver);
    // Runs within Send itself, with no queue between.
    if (taker != m_receivers.end() && taker->second)
        Guarded([&] { taker->second(message, argument); });
    else
        LogStream::S().Write(LogKind::Warning, fmt::format("Nobody takes the message {} for {}", message, receiver));
}

} // namespace Engine
