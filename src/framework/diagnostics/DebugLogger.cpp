/*
 * Writes the current call stack to the log as warnings between two marker lines, cut to five
 * frames.
 */
#include "framework/diagnostics/DebugLogger.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "framework/diagnostics/Log.h"

namespace Zeltor::DebugLogger {

void DumpStack()
{
    constexpr size_t kMaxDumpStackLine = 6;

    std::vector<std::string> frames = SplitNonEmpty(StackTrace::Capture(1).Text(), '\n');
    if (frames.empty()) return;
    // The minimum keeps a short stack from being padded with empty frames.
    frames.resize(std::min(frames.size(), kMaxDumpStackLine - 1));
    Log::w("********** BEGIN STACK **********");
    Log::w("{}\n", fmt::join(frames, "\n"));
    Log::w("**********  END STACK **********");
}

} // namespace Zeltor::DebugLogger
