#pragma once

#include "engine/core/Error.h"

namespace Engine {

/// Where an exception came from, the standard library's included. For one that was not the last to be thrown on this
/// thread, and is no `Error`, that is no longer known, and the trace is the caller's own.
StackTrace TraceOf(const std::exception& exception);

} // namespace Engine
