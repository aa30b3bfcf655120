/*
 * Schedules callbacks on two clocks, each with a heap ordered by due time. `Post` gives the item
 * to the map, which owns it, and a bare pointer to the heap. `OnUpdate` reads both clocks, then
 * `FireDueItems` pops what is due, calls it, and puts it back or returns it to the pool. An
 * emptied callback marks a cancelled item.
 */
#include "framework/time/Timer.h"

#include "engine/core/Calendar.h"
#include "engine/core/LogStream.h"
#include "engine/core/Time.h"
#include "framework/diagnostics/Log.h"

namespace Zeltor {

int Timer::Post2Scale(Callback callback, float delay, int repeat)
{
    return Post(m_scaled, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Callback callback, float delay, int repeat)
{
    return Post(m_unscaled, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Callback callback, const DateTime& time)
{
    // Cut towards zero: 90.7 seconds ahead becomes 90, and half a second ago becomes 0 and logs
    // nothing.
    const double seconds = std::trunc(Calendar::ToUnix(time) - Calendar::UnixNow());
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<float>(seconds));
}

bool Timer::Cancel(int handle)
{
    // The item keeps its place in the heap, and is discarded when it reaches the top.
    const auto found = m_timeItemMap.find(handle);
    if (found == m_timeItemMap.end()) return false;
    found->second->callback = {};
    return true;
}

void Timer::Stop(int& handle)
{
    if (Exists()) S().Cancel(handle);
    handle = kNone;
}

void Timer::Clear()
{
    // The items stay in the map and heaps, because `FireDueItems` may be holding one while its
    // callback calls this.
    for (auto& [id, item] : m_timeItemMap)
        item->callback = {};
}

int Timer::PendingCount() const
{
    // Cancelled items stay in the map until they surface, so its size would count too many.
    const auto isPending = [](const auto& entry) { return bool(entry.second->callback); };
    return static_cast<int>(std::ranges::count_if(m_timeItemMap, isPending));
}

void Timer::ResetMgr()
{
    m_unscaled.heap.Clear();
    m_scaled.heap.Clear();
}

void Timer::StartMgr()
{
    m_unscaled.now = Time::Real();
    m_scaled.now = Time::Game();
}

void Timer::OnSingletonInit()
{
    StartMgr();
}

void Timer::OnUpdate()
{
    StartMgr();
    FireDueItems(m_unscaled);
    FireDueItems(m_scaled);
}

void Timer::OnQuit()
{
    SetApplicationQuit(true);
}

int Timer::Post(Clock& clock, Callback callback, float delay, int repeat)
{
    // A repeating item that was due in the past would never let the frame end.
    delay = delay > 0 ? delay : 0;
    TimeItem& item = *(m_timeItemMap[++m_lastId] = ObjectPool<TimeItem>::S().Allocate());
    item.callback = std::move(callback);
    item.sortScore = clock.now + delay;
    item.delay = delay;
    item.repeatCount = repeat;
    item.id = m_lastId;
    clock.heap.Insert(item);
    return item.id;
}

void Timer::FireDueItems(Clock& clock)
{
    while (TimeItem* item = clock.heap.Top()) {
        // An item due exactly now waits. One posted without delay inside a callback therefore
        // fires once the clock has moved on, instead of keeping this loop busy. A cancelled item
        // goes through whatever its time.
        if (item->callback && item->sortScore >= clock.now) return;
        clock.heap.Pop();
        // Not every exception ends the game, and a repeating timer must outlast those that do not.
        Guarded([item] { item->callback(++item->callbackTick); });
        // A count of 3 ends after the third fire and 0 after the first; a negative one never
        // reaches 0.
        if (item->repeatCount > 0) --item->repeatCount;

        // The callback may have cancelled its own timer, so it is tested again.
        if (item->callback && item->repeatCount != 0) {
            // Counted from this frame, not from the old due time, so missed fires are not made up.
            item->sortScore = clock.now + item->delay;
            clock.heap.Insert(*item);
        } else {
            ObjectPool<TimeItem>::S().Recycle(std::move(m_timeItemMap.extract(item->id).mapped()));
        }
    }
}

} // namespace Zeltor
