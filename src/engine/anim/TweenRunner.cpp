/*
 * Keeps top-level tweens alive by holding their shared pointers and steps them whenever the
 * application's `animating` event fires, dropping finished and nested ones after the pass.
 */
#include "engine/anim/TweenRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

bool RunsByItself(const std::shared_ptr<TweenState>& tween)
{
    return tween->IsActive() && !tween->isNested;
}

} // namespace

TweenRunner::TweenRunner()
{
    App().animating.Add(this, &TweenRunner::Advance);
}

std::weak_ptr<TweenState> TweenRunner::Start(std::shared_ptr<TweenState> tween)
{
    return m_tweens.emplace_back(std::move(tween));
}

TweenRunner::States TweenRunner::Running() const
{
    States running;
    std::ranges::copy_if(m_tweens, std::back_inserter(running), RunsByItself);
    return running;
}

TweenRunner::States TweenRunner::RunningOn(const Object& target) const
{
    States running;
    std::ranges::copy_if(m_tweens, std::back_inserter(running),
        [&](const auto& tween) { return tween->Target() == target.Life() && RunsByItself(tween); });
    return running;
}

void TweenRunner::Advance()
{
    // The loop walks a copy, so a callback may start a tween, which first moves in the next pass.
    // `isNested` is tested again because an earlier callback in this pass may have put the tween
    // into a sequence.
    for (const auto& tween : Running())
        if (!tween->isNested) tween->Advance(tween->options.isInRealTime ? Time::RealDelta() : Time::Delta());

    // What a finished tween's callbacks hold is let go only once the list is whole again.
    const States before = std::exchange(m_tweens, Running());
}

} // namespace Engine
