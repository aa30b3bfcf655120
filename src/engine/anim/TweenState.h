#pragma once

#include "engine/anim/Tween.h"

namespace Engine {

/// What a `Tween` is a handle to: a time line that can be set to any moment. The `TweenRunner` owns it, or the sequence
/// that it was put in. Any of its callbacks may kill it, complete it or destroy its target.
class TweenState {
public:
    struct Options {
        Ease ease = Ease::OutQuad;
        float delay = 0;
        int passes = 1;
        Loop loop = Loop::Restart;
        bool isInRealTime = false;
        Action onStart;
        Action onUpdate;
        Action onComplete;
    };

    TweenState(Lifetime target, double passLength) : m_passLength(passLength), m_target(std::move(target)) {}
    virtual ~TweenState() = default;

    const Lifetime& Target() const { return m_target; }
    bool IsActive() const { return !IsGone() && !m_isAtEnd; }
    /// With its delay. An endless one counts as a single pass.
    double Length() const;

    void Advance(float seconds);
    /// A time before its delay is over undoes it, so that it can run again.
    void Seek(double time);
    void Complete();
    virtual void Kill() { m_isKilled = true; }

    Options options;
    /// A sequence moves it on.
    bool isNested = false;

protected:
    virtual void Begin() {}
    /// Shows a moment of one pass.
    virtual void Show(double time, bool isAtEnd) = 0;
    /// Goes back to before the pass.
    virtual void Rewind() = 0;

    double m_passLength;

private:
    bool IsGone() const { return m_isKilled || !m_target.IsAlive(); }
    bool IsEndless() const { return options.passes == kForever; }
    void ShowPass(double time, bool isAtEnd);
    void GoToPass(int pass);

    Lifetime m_target;
    double m_time = 0;
    int m_pass = 0;
    bool m_hasBegun = false;
    bool m_isUnderWay = false;
    bool m_isAtEnd = false;
    bool m_isCompleting = false;
    bool m_isKilled = false;
};

/// Hands its eased progress, from 0 to 1, to a function.
class ValueTween : public TweenState {
public:
    using Apply = std::function<void(float)>;

    /// `begin` is called when the delay is over, so that it reads the start value then.
    ValueTween(Lifetime target, float seconds, std::function<Apply()> begin = {});

private:
    void Begin() override;
    void Show(double time, bool isAtEnd) override;
    void Rewind() override { Show(0, false); }

    std::function<Apply()> m_begin;
    Apply m_apply;
};

/// What a `Sequence` is a handle to.
class TimeLine : public TweenState {
public:
    explicit TimeLine(Lifetime target) : TweenState(std::move(target), 0) {}

    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween) { Insert(m_lastAppendedAt, std::move(tween)); }
    void Insert(double time, std::shared_ptr<TweenState> tween);
    void Wait(float seconds);
    void Kill() override;

private:
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    void Show(double time, bool isAtEnd) override;
    void Rewind() override { Show(-1, false); }

    /// In order of their starts.
    std::vector<Entry> m_entries;
    double m_lastAppendedAt = 0;
    double m_shownTime = -1;
};

} // namespace Engine
