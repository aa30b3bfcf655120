#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace Engine {

class TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to an animation of values; `Tweens` makes them. One starts by itself in the coming animation pass, eased
/// `OutQuad`, and reads its start value when its delay is over. It runs on game time, on inactive nodes too, lands
/// exactly on its end value, calls back even when nothing changed, and ends with its target. Dropping the handle leaves
/// it running; an empty or finished handle ignores everything.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween With(Ease ease) const;
    Tween After(float delay) const;
    /// How many passes in all, or `kForever`.
    Tween Looping(int passes, Loop loop = Loop::Restart) const;
    Tween InRealTime() const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// When it runs to its end or is completed; not when it is killed.
    Tween Then(Action action) const;

    template <class Owner, class Callable>
    Tween OnStart(Owner* owner, Callable callable) const
    {
        return OnStart(Action(owner, std::move(callable)));
    }

    template <class Owner, class Callable>
    Tween Then(Owner* owner, Callable callable) const
    {
        return Then(Action(owner, std::move(callable)));
    }

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to its end and calls back, now. An endless one is only killed.
    void Complete() const;

    /// `co_await tween.End();` waits until it has finished or been killed. Name the tween first.
    Routine End() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> m_state;
};

/// Tweens on one time line, run, looped and killed as one. A tween that is put in keeps its own delay, ease, loops and
/// callbacks, and is skipped if its target goes.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It ends with `target`, and `Tweens::Kill(target)` finds it.
    explicit Sequence(const Object& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Starting together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;

    template <class Owner, class Callable>
    Sequence Call(Owner* owner, Callable callable) const
    {
        return Call(Action(owner, std::move(callable)));
    }
};

} // namespace Engine
