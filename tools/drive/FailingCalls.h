#pragma once

#include "engine/native/Native.h"

#include <memory>
#include <string>
#include <string_view>

namespace Drive {

/// The kind of the errors that a failing call throws. The driver expects them, and lets the game deal with them.
inline constexpr std::string_view kPlantedFailure = "PlantedFailure";

/// The plugin, but with the calls that a script names failing as a broken native side would: by throwing.
std::unique_ptr<Engine::NativePlugin> WithFailingCalls(std::unique_ptr<Engine::NativePlugin> plugin);

/// From now on each call of the method, given as "method" or "class.method", throws.
void MakeCallsFail(std::string method);

} // namespace Drive
