#pragma once

#include "engine/native/Native.h"

/// The native plugin for Linux desktops. It answers every class and method that the game's facades name, truthfully and
/// with no network. A reply comes in a later frame, and an ordinary failure is a reply, never an exception.
namespace Desktop {

struct Options {
    /// When false, the album is the folder "Album" of the data folder, and links and notifications only go to the call
    /// log.
    bool touchesDesktop = false;
};

/// Gives the running application its plugin. The settings are read at each call, so they may change afterwards.
void Install(Options options);

/// The same plugin, for a caller that wraps it.
std::unique_ptr<Engine::NativePlugin> MakePlugin(Options options);

} // namespace Desktop
