/*
 * Sets up and steers tweens through light handles. A handle holds its state weakly, so setting an
 * option, Kill and Complete do nothing once the state is gone, and the option methods return a
 * copy of the handle so that calls can be chained. Sequence does the same for a time line, handing
 * it the states of other tweens for as long as it is active.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenRunner.h"

namespace Engine {

namespace {

template <class T>
void SetOption(const std::weak_ptr<TweenState>& handle, T TweenState::Options::*option, T value)
{
    if (const auto state = handle.lock()) state->options.*option = std::move(value);
}

std::shared_ptr<TimeLine> LineOf(const std::weak_ptr<TweenState>& handle)
{
    // The cast is unchecked and relies on the handle being a Sequence's, whose constructor starts
    // a TimeLine. A line that has ended counts as none, so additions to it are dropped.
    auto line = std::static_pointer_cast<TimeLine>(handle.lock());
    return line && line->IsActive() ? line : nullptr;
}

// Takes the handle by value, so that it lives in the coroutine's frame. Were End itself the
// coroutine, it would hold on to a `this` that may be a temporary.
Routine WaitFor(Tween tween)
{
    while (tween.IsActive())
        co_await NextFrame();
}

} // namespace

Tween Tween::With(Ease ease) const
{
    SetOption(m_state, &TweenState::Options::ease, ease);
    return *this;
}

Tween Tween::After(float delay) const
{
    SetOption(m_state, &TweenState::Options::delay, std::max(delay, 0.0f));
    return *this;
}

Tween Tween::Looping(int passes, Loop loop) const
{
    // Any negative count means without end, and 0 is raised to 1: -3 becomes kForever, 0 becomes 1
    // and 4 stays 4.
    SetOption(m_state, &TweenState::Options::passes, passes < 0 ? kForever : std::max(passes, 1));
    SetOption(m_state, &TweenState::Options::loop, loop);
    return *this;
}

Tween Tween::InRealTime() const
{
    SetOption(m_state, &TweenState::Options::isInRealTime, true);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    SetOption(m_state, &TweenState::Options::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    SetOption(m_state, &TweenState::Options::onUpdate, std::move(action));
    return *this;
}

Tween Tween::Then(Action action) const
{
    SetOption(m_state, &TweenState::Options::onComplete, std::move(action));
    return *this;
}

bool Tween::IsActive() const
{
    const auto state = m_state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const
{
    if (const auto state = m_state.lock()) state->Kill();
}

void Tween::Complete() const
{
    if (const auto state = m_state.lock()) state->Complete();
}

Routine Tween::End() const
{
    return WaitFor(*this);
}

// The line goes to the runner while it is still empty, and its parts are added through the handle
// afterwards.
Sequence::Sequence(const Object& target) : Tween(TweenRunner::S().Start(std::make_shared<TimeLine>(target.Life()))) {}

Sequence Sequence::Append(const Tween& tween) const
{
    if (const auto line = LineOf(m_state)) line->Append(tween.m_state.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (const auto line = LineOf(m_state)) line->Join(tween.m_state.lock());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (const auto line = LineOf(m_state)) line->Insert(std::max(time, 0.0f), tween.m_state.lock());
    return *this;
}

Sequence Sequence::Wait(float seconds) const
{
    if (const auto line = LineOf(m_state)) line->Wait(seconds);
    return *this;
}

Sequence Sequence::Call(Action action) const
{
    // On a line that has ended, the action is dropped without being run.
    if (const auto line = LineOf(m_state)) {
        const auto call = std::make_shared<ValueTween>(line->Target(), 0);
        // The action runs as the completion of a tween of its own, so it takes its turn among the
        // parts of the line like any other.
        call->options.onComplete = std::move(action);
        line->Append(call);
    }
    return *this;
}

} // namespace Engine
