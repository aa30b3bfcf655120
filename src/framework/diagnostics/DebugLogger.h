#pragma once

namespace Zeltor::DebugLogger {

/// Logs the innermost calls that led to the caller, as warnings.
void DumpStack();

} // namespace Zeltor::DebugLogger
