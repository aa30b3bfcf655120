/*
 * Plays tweens by seeking: `Advance` adds to a clock, and `Seek` turns a time into a pass and a
 * moment within it for `Show` to apply. A value tween hands eased progress to a function, while a
 * time line seeks each tween it holds, at its own time less that tween's start. Callbacks may kill
 * the tween, so its state is tested again between steps.
 */
#include "engine/anim/TweenState.h"

#include "engine/core/LogStream.h"

#include <cmath>

namespace Engine {

namespace {

/// Keeps rounding from putting an end off by a frame.
constexpr double kSlack = 1e-6;

} // namespace

double TweenState::Length() const
{
    // Three passes of 2 s after a delay of 0.5 s make 6.5. `kForever` is -1, which the maximum
    // turns into one pass.
    return options.delay + m_passLength * std::max(options.passes, 1);
}

void TweenState::Advance(float seconds)
{
    if (IsActive()) Seek(m_time += seconds);
}

void TweenState::Seek(double time)
{
    const bool isAtEnd = !IsEndless() && time + kSlack >= Length();
    // Seeking to the end again does nothing, so one arrival calls `onComplete` once; seeking back
    // clears the mark and lets it play again.
    if (IsGone() || (isAtEnd && m_isAtEnd)) return;
    m_isAtEnd = false;

    const double elapsed = time - options.delay + kSlack;
    if (elapsed < 0) {
        m_pass = 0;
        if (std::exchange(m_isUnderWay, false)) Rewind();
        return;
    }

    m_isUnderWay = true;
    // `m_hasBegun` is never cleared, so a rewound tween keeps the start value it first read and
    // does not repeat `onStart`.
    if (!std::exchange(m_hasBegun, true)) {
        Guarded(options.onStart);
        if (!IsGone()) Begin();
    }

    if (isAtEnd)
        GoToPass(options.passes - 1);
    else if (m_passLength > 0)
        GoToPass(static_cast<int>(elapsed / m_passLength));
    // With passes of 2 s, 5 s elapsed is pass 2 at 1 s. The slack may enter a pass a hair early,
    // and the maximum keeps that moment from being negative.
    ShowPass(isAtEnd ? m_passLength : std::max(elapsed - kSlack - m_pass * m_passLength, 0.0), isAtEnd);
    if (!IsActive()) return;

    m_isAtEnd = isAtEnd;
    Guarded(options.onUpdate);
    if (isAtEnd && !IsGone()) Guarded(options.onComplete);
}

void TweenState::Complete()
{
    if (!IsActive() || std::exchange(m_isCompleting, true)) return;
    if (!IsEndless()) Seek(Length());
    Kill();
}

void TweenState::ShowPass(double time, bool isAtEnd)
{
    if (!IsActive()) return;
    if (options.loop == Loop::Yoyo && m_pass % 2 == 1)
        Show(m_passLength - time, false);
    else
        Show(time, isAtEnd);
}

void TweenState::GoToPass(int pass)
{
    m_pass = std::min(m_pass, pass);
    while (m_pass < pass && IsActive()) {
        ShowPass(m_passLength, true);
        ++m_pass;
        if (options.loop == Loop::Restart && IsActive()) Rewind();
    }
}

ValueTween::ValueTween(Lifetime target, float seconds, std::function<Apply()> begin)
    : TweenState(std::move(target), seconds > 0 ? seconds : 0), m_begin(std::move(begin))
{}

void ValueTween::Begin()
{
    if (m_begin) m_apply = m_begin();
}

void ValueTween::Show(double time, bool isAtEnd)
{
    if (!m_apply) return;
    const float share = m_passLength > 0 ? static_cast<float>(time / m_passLength) : 0;
    try {
        m_apply(isAtEnd ? 1 : Eased(options.ease, share));
    } catch (const std::exception& exception) {
        // It would fail again in every frame.
        Kill();
        LogStream::S().WriteException(exception);
    }
}

void TimeLine::Append(std::shared_ptr<TweenState> tween)
{
    m_lastAppendedAt = m_passLength;
    Join(std::move(tween));
}

void TimeLine::Insert(double time, std::shared_ptr<TweenState> tween)
{
    // Marking the tween as nested makes the runner let go of it, and refuses it a second place in
    // any sequence.
    if (!tween || tween.get() == this || std::exchange(tween->isNested, true)) return;
    m_passLength = std::max(m_passLength, time + tween->Length());
    m_entries.insert(std::ranges::upper_bound(m_entries, time, {}, &Entry::start), {time, std::move(tween)});
}

void TimeLine::Wait(float seconds)
{
    m_lastAppendedAt = m_passLength;
    m_passLength += std::max(seconds, 0.0f);
}

void TimeLine::Kill()
{
    TweenState::Kill();
    for (const Entry& entry : m_entries)
        entry.tween->Kill();
}

void TimeLine::Show(double time, bool /*isAtEnd*/)
{
    // Going back, the earliest tween of a value must have the last word on it.
    const bool isBackwards = time < std::exchange(m_shownTime, time);
    // A callback may insert entries and move the vector's storage, so the count is fixed
    // beforehand and each entry copied.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count && IsActive(); ++i) {
        const Entry entry = m_entries[isBackwards ? count - 1 - i : i];
        entry.tween->Seek(time - entry.start);
    }
}

} // namespace Engine
