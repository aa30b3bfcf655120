/*
 * Formats messages and forwards them with a level to one shared `Write`.
 */
#pragma once

#include "framework/Prelude.h"

#include <fmt/format.h>

namespace Zeltor {

// The order counts: `Write` compares levels as numbers and drops those above `kLogLevel`.
enum class LogLevel { None, Exception, Error, Warning, Normal, Max };

/// The framework's levelled log, on top of the engine's log stream: `Log::w("no picture named {}", name)`.
class Log {
public:
    // The text is formatted before the level is tested, so even a dropped message costs its
    // formatting.
    template <class... Values>
    static void i(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Normal, fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    static void w(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    static void e(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
    }

private:
    // Lowering this to `Warning` would silence `i` but keep `w` and `e`.
    static constexpr LogLevel kLogLevel = LogLevel::Normal;

    static void Write(LogLevel level, std::string message);
};

} // namespace Zeltor
