#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

struct RoutineState;

/// What a routine waits for. Write `co_await Seconds(0.2f);` as a statement of its own, with nothing but plain values
/// inside: g++ 12 miscompiles more. To wait for a condition, write `while (!done) co_await NextFrame();`.
class Wait {
public:
    enum class Kind { Frame, GameSeconds, RealSeconds, EndOfFrame };

    Wait(Kind kind, float seconds) : m_kind(kind), m_seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    Kind m_kind;
    float m_seconds;
};

inline Wait NextFrame()
{
    return {Wait::Kind::Frame, 0};
}
/// Game time, and at least a frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameSeconds, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}
/// This frame, after it has been drawn.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

/// A sequence of steps that spans frames. Calling the coroutine only describes it: `StartRoutine` runs it, and so does
/// another routine that awaits it. Parameters go by value, and a lambda is never a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    /// Its locals are destroyed at once or, when it stops itself, at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_state;
};

/// Runs a routine up to its first wait; it ends with its owner. Components have a `StartRoutine` of their own.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

/// The application's part: resumes the routines whose wait is over.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void StopAllRoutines();

} // namespace Engine
