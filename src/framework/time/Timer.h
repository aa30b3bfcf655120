#pragma once

#include "framework/singletons/TOrvSingleton.h"
#include "framework/time/BinaryHeap.h"
#include "framework/time/ObjectPool.h"

#include <unordered_map>

namespace Engine {
struct DateTime;
}

namespace Zeltor {

/// Runs callbacks after a delay, on game time (`Post2Scale`) or on real time (`Post2Really`). A timer ends with the
/// owner of its callback. A negative repeat count fires until it is cancelled, and 0 fires once.
///
///     m_tick = Timer::S().Post2Scale({this, &GameScreen::OnSecond}, 1, Timer::kForever);
class Timer : public TOrvSingleton<Timer> {
public:
    static constexpr std::string_view kObjectPath = "[Tools]/Timer";
    /// Never a handle: what a field holds while no timer runs.
    static constexpr int kNone = -1;
    static constexpr int kForever = -1;

    /// An owner and its method or a lambda, which takes nothing or the number of this fire, from 1.
    class Callback {
    public:
        Callback() = default;
        Callback(Delegate<void(int)> counting) : m_counting(std::move(counting)) {}
        Callback(Action plain) : m_plain(std::move(plain)) {}

        template <class Owner, class Callable>
        Callback(Owner* owner, Callable callable)
        {
            if constexpr (std::is_constructible_v<Action, Owner*, Callable>)
                m_plain = {owner, std::move(callable)};
            else
                m_counting = {owner, std::move(callable)};
        }

        explicit operator bool() const { return m_counting || m_plain; }
        void operator()(int tick) const { m_counting ? m_counting(tick) : m_plain(); }

    private:
        Delegate<void(int)> m_counting;
        Action m_plain;
    };

    /// Each returns a handle, which is positive and never given twice.
    int Post2Scale(Callback callback, float delay, int repeat = 1);
    int Post2Really(Callback callback, float delay, int repeat = 1);
    /// After the whole seconds until that local time.
    int Post2Really(Callback callback, const DateTime& time);

    /// False when the handle is unknown, or its timer is over and forgotten.
    bool Cancel(int handle);
    /// Cancels the timer in a handle field, if there is one, and leaves `kNone` there. Safe during shutdown.
    static void Stop(int& handle);
    /// Cancels every timer.
    void Clear();
    /// The timers that will still fire.
    int PendingCount() const;

    /// Drops what is scheduled without cancelling it.
    void ResetMgr();
    /// Reads both clocks again.
    void StartMgr();

    /// The clocks as they were last read.
    double CurrentScaleTime() const { return m_scaled.now; }
    double CurrentUnScaleTime() const { return m_unscaled.now; }

private:
    struct TimeItem : ICacheAble {
        void OnCacheReset() override { *this = {}; }

        Callback callback;
        /// When it is due.
        double sortScore = 0;
        float delay = 0;
        int repeatCount = 0;
        int callbackTick = 0;
        int id = kNone;
    };

    struct Clock {
        BinaryHeap<TimeItem> heap;
        double now = -1;
    };

    void OnSingletonInit() override;
    void OnUpdate() override;
    void OnQuit() override;

    int Post(Clock& clock, Callback callback, float delay, int repeat);
    void FireDueItems(Clock& clock);

    Clock m_unscaled;
    Clock m_scaled;
    /// Owns every item that has a handle.
    std::unordered_map<int, std::unique_ptr<TimeItem>> m_timeItemMap;
    int m_lastId = 0;
};

} // namespace Zeltor
