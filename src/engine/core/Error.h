#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The calls that led here, innermost first, a function a line. Taking one is cheap; only `Text` looks names up.
class StackTrace {
public:
    /// Leaves out itself and the `skip` innermost callers.
    static StackTrace Capture(int skip = 0);

    std::string Text() const;

private:
    std::vector<void*> m_frames;
};

/// The exception that our own code throws. It remembers where it was made, and `what()` reads "Kind: text" for the log;
/// a player is shown the text alone.
class Error : public std::runtime_error {
public:
    Error(const std::string& kind, const std::string& text);

    const std::string& Kind() const { return m_kind; }
    std::string_view Text() const { return std::string_view(what()).substr(m_kind.size() + 2); }
    const StackTrace& Trace() const { return m_trace; }

private:
    std::string m_kind;
    StackTrace m_trace;
};

} // namespace Engine
