/*
 * Runs coroutines across frames, with a stack for each started routine. StartRoutine registers a
 * state and runs it to its first wait; the two resume functions later continue the routines that
 * are due, during the frame or at its end. Resume publishes its state as the scheduler's executing
 * one, which is how an awaited Wait or Routine finds the state to change. A finished or stopped
 * routine loses its frames first; its state leaves the list at the end of a scheduler pass.
 */
#include "engine/core/Routine.h"

#include "engine/core/LogStream.h"
#include "engine/core/Time.h"

#include <optional>

namespace Engine {

/// A started routine, with the routines that it is waiting for stacked on top of it.
struct RoutineState {
    // The handle is copied into the stack before the move into root, which leaves the parameter's
    // own handle null.
    RoutineState(const Object& owner, Routine routine) : owner(owner.Life()), stack{routine.m_handle}
    {
        root.emplace(std::move(routine));
    }

    bool IsLive() const { return !isStopped && owner.IsAlive(); }
    bool IsDue() const;
    void Resume();
    void Stop();

    Lifetime owner;
    std::optional<Routine> root;
    std::vector<Routine::Handle> stack;
    Wait::Kind wait = Wait::Kind::Frame;
    double dueTime = 0;
    int64_t waitFrame = 0;
    bool isWaiting = false;
    bool isExecuting = false;
    bool isStopped = false;
};

namespace {

/// Sixty steps of a sixtieth must count as a second.
constexpr double kTimeSlack = 1e-5;

struct Scheduler : Service<Scheduler> {
    std::vector<std::shared_ptr<RoutineState>> routines;
    RoutineState* executing = nullptr;

    /// Works on a copy: routines start and stop others, and so do their locals' destructors.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        for (const auto& routine : std::vector(routines))
            visit(*routine);
        std::erase_if(routines, [](const auto& routine) { return !routine->root; });
    }

    void ResumeDue(bool isEndOfFrame)
    {
        ForEach([&](RoutineState& routine) {
            if (!routine.IsLive())
                routine.Stop();
            else if ((routine.wait == Wait::Kind::EndOfFrame) == isEndOfFrame && routine.IsDue())
                routine.Resume();
        });
    }
};

} // namespace

bool RoutineState::IsDue() const
{
    if (isExecuting) return false;
    if (wait == Wait::Kind::EndOfFrame) return true;
    // Makes even Seconds(0) wait for another frame. A Frame wait is already due by time, so this
    // check alone holds it back.
    if (Time::FrameCount() == waitFrame) return false;
    return (wait == Wait::Kind::RealSeconds ? Time::Real() : Time::Game()) + kTimeSlack >= dueTime;
}

void RoutineState::Resume()
{
    // Put back below, since a routine may start another, which then runs nested inside this call.
    RoutineState* const outer = std::exchange(Scheduler::S().executing, this);
    const Routine::Handle bottom = root->m_handle;
    isExecuting = true;
    isWaiting = false;
    // Awaiting a Routine pushes it without setting isWaiting, so the loop goes on with the inner
    // one; once that is done it is popped, and the outer one resumes. A Wait, a stop, the owner's
    // end or the last pop ends the loop.
    while (IsLive() && !isWaiting && !stack.empty()) {
        stack.back().resume();
        if (stack.back().done()) stack.pop_back();
    }
    isExecuting = false;
    Scheduler::S().executing = outer;

    // Copied out before Stop destroys the frame that holds it.
    const std::exception_ptr failure = bottom.promise().failure;
    if (!IsLive() || stack.empty()) Stop();
    if (failure) Guarded([&] { std::rethrow_exception(failure); });
}

void RoutineState::Stop()
{
    isStopped = true;
    // A frame cannot be destroyed while it runs, so it is only marked here; Resume calls Stop
    // again once it has suspended.
    if (isExecuting || !root) return;
    // Taken out first, since a local's destructor may stop this routine again.
    const Routine frames = std::move(*root);
    root.reset();
    stack.clear();
}

void Wait::await_suspend(std::coroutine_handle<>) const
{
    RoutineState& routine = *Scheduler::S().executing;
    routine.isWaiting = true;
    routine.wait = m_kind;
    routine.waitFrame = Time::FrameCount();
    routine.dueTime = (m_kind == Kind::RealSeconds ? Time::Real() : Time::Game()) + m_seconds;
}

Routine::~Routine()
{
    if (m_handle) m_handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) const
{
    Scheduler::S().executing->stack.push_back(m_handle);
}

void Routine::await_resume() const
{
    if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto state = m_state.lock();
    return state && state->IsLive();
}

void RoutineHandle::Stop() const
{
    if (const auto state = m_state.lock()) state->Stop();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine)
{
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    // Registered before its first steps, so that a StopRoutines called from them finds it.
    Scheduler::S().routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void StopRoutines(const Object& owner)
{
    Scheduler::S().ForEach([&](RoutineState& routine) {
        if (routine.owner == owner.Life()) routine.Stop();
    });
}

void ResumeRoutines()
{
    Scheduler::S().ResumeDue(false);
}

void ResumeEndOfFrameRoutines()
{
    Scheduler::S().ResumeDue(true);
}

void StopAllRoutines()
{
    Scheduler::S().ForEach([](RoutineState& routine) { routine.Stop(); });
}

} // namespace Engine
