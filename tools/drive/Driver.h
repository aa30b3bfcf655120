#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Drive {

/// How long `until` and its like wait, in seconds, unless they are told.
inline constexpr float kPatience = 30;

[[noreturn]] void Fail(const std::string& reason);

/// By the message under which an exception was logged.
bool IsStorageError(std::string_view message);

/// Plays the running application as a player would, in simulated time. It serves one run. Whatever fails throws an
/// `Error` with the reason, and so does a frame in which the game logs an exception.
class Driver : public Engine::Object {
public:
    /// Commands print to standard output unless they are given somewhere else.
    Driver();
    explicit Driver(std::ostream& output);

    /// One command, such as "tap GameScreen/ButtonBack". A blank line, or one that starts with "#", does nothing.
    void Run(std::string_view line);
    /// To its end, or until the game quits. A failure names its line.
    void RunScript(std::istream& script);

    // The commands are made of these. Positions are screen pixels from the bottom left, as in the engine.

    void Tick(int frames = 1);
    void Wait(float seconds);
    /// `what` completes "gave up waiting for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    /// False when the time ran out first. It fails only if the game quits.
    bool TryWaitUntil(const std::function<bool()>& condition, float seconds = kPatience);

    void Tap(Engine::Vec2 position);
    /// The middle of what shows of the node. Whatever lies over it gets the tap.
    void Tap(std::string_view path);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void Pinch(Engine::Vec2 middle, float factor);
    void Back();
    void Background(float seconds);

    std::ostream& Output() const { return m_output; }
    /// Throws for the first exception that was logged since the last call.
    void CheckLog();
    /// For a run on a failing disk: the game logs a storage error as an exception, and goes on.
    void AllowStorageErrors() { m_allowsStorageErrors = true; }

private:
    std::ostream& m_output;
    std::string m_exception;
    bool m_allowsStorageErrors = false;
};

} // namespace Drive
