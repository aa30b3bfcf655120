/*
 * Records bare return addresses when an error is made and turns them into names and source lines
 * only when the text is asked for. `Capture` fills the frames, and `Text` passes each one to
 * `FunctionAt` and `PlaceOf`. Failed lookups are silent and leave "(unknown)" or no place at all.
 */
#include "engine/core/Error.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

constexpr size_t kDeepestTrace = 64;

void IgnoreFailure(void*, const char*, int) {}

// Made once and shared, since libbacktrace has no call to free a state; the threaded flag allows
// its use from several threads.
backtrace_state* Symbols()
{
    static backtrace_state* const state = backtrace_create_state(nullptr, /*threaded=*/1, IgnoreFailure, nullptr);
    return state;
}

std::string FunctionAt(uintptr_t address)
{
    const char* symbol = nullptr;
    const auto keep = [](void* result, uintptr_t, const char* name, uintptr_t, uintptr_t) {
        *static_cast<const char**>(result) = name;
    };
    backtrace_syminfo(Symbols(), address, keep, IgnoreFailure, static_cast<void*>(&symbol));
    if (!symbol) return "(unknown)";
    // The demangled name comes from `malloc`, hence `free`. A plain C name such as "main" does not
    // demangle, and the raw symbol is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : symbol;
}

/// Inlined calls are reported innermost first, so the last report is the one that lies in the function itself.
std::string PlaceOf(uintptr_t address)
{
    std::string place;
    const auto keep = [](void* result, uintptr_t, const char* file, int line, const char*) {
        // Returning 0 asks for the next report, so each named file overwrites the one before it.
        if (!file) return 0;
        const std::string_view path = file;
        *static_cast<std::string*>(result) = fmt::format(" at {}:{}", path.substr(path.rfind('/') + 1), line);
        return 0;
    };
    backtrace_pcinfo(Symbols(), address, keep, IgnoreFailure, &place);
    return place;
}

} // namespace

// Must not be inlined: the `skip + 1` below counts this function's own frame, and without that
// frame a caller would vanish from the trace.
[[gnu::noinline]] StackTrace StackTrace::Capture(int skip)
{
    StackTrace trace;
    trace.m_frames.reserve(kDeepestTrace);
    const auto keep = [](void* result, uintptr_t address) {
        auto& frames = *static_cast<std::vector<void*>*>(result);
        // The highest address is a marker for the end of the stack and not a call.
        if (address != UINTPTR_MAX) frames.push_back(reinterpret_cast<void*>(address));
        // Anything but 0 stops the walk, here once 64 frames are held.
        return frames.size() < kDeepestTrace ? 0 : 1;
    };
    backtrace_simple(Symbols(), skip + 1, keep, IgnoreFailure, &trace.m_frames);
    return trace;
}

std::string StackTrace::Text() const
{
    std::string text;
    for (void* frame : m_frames) {
        const auto address = reinterpret_cast<uintptr_t>(frame);
        const std::string function = FunctionAt(address);
        if (!text.empty()) text += '\n';
        text += function + PlaceOf(address);
        // What lies outside `main` is the runtime's start-up code, so the trace ends here. Other
        // threads never meet `main` and show every frame.
        if (function == "main") break;
    }
    return text.empty() ? "(unknown)" : text;
}

// The 1 leaves this constructor out, so the trace starts at the code that made the error. Inlining
// would break that count.
[[gnu::noinline]] Error::Error(const std::string& kind, const std::string& text)
    : std::runtime_error(kind + ": " + text), m_kind(kind), m_trace(StackTrace::Capture(1))
{}

} // namespace Engine
