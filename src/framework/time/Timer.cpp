#include "framework/time/Timer.h"

#include "engine/core/Calendar.h"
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
    const double seconds = std::trunc(Calendar::ToUnix(time) - Calendar::UnixNow());
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<float>(seconds));
}

bool Timer::Cancel(int handle)
{
    // The item keeps its place in the heap, and is discarded when it reaches the top.
    const auto found = m_timeItemMap.find(handle);
    if (found == m_timeItemMap.end()) return false;
    found->second.callback = {};
    return true;
}

void Timer::Stop(int& handle)
{
    if (Exists()) S().Cancel(handle);
    handle = kNone;
}

void Timer::Clear()
{
    for (auto& [id, item] : m_timeItemMap)
        item.callback = {};
}

int Timer::PendingCount() const
{
    const auto isPending = [](const auto& entry) { return bool(entry.second.callback); };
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
    TimeItem& item = Allocate(++m_lastId);
    item = {.callback = std::move(callback),
        .sortScore = clock.now + delay,
        .delay = delay,
        .repeatCount = repeat,
        .id = m_lastId};
    clock.heap.Insert(item);
    return item.id;
}

void Timer::FireDueItems(Clock& clock)
{
    while (TimeItem* item = clock.heap.Top()) {
        if (item->callback && item->sortScore >= clock.now) return;
        clock.heap.Pop();
        item->callback(++item->callbackTick);
        if (item->repeatCount > 0) --item->repeatCount;

        if (item->callback && item->repeatCount != 0) {
            item->sortScore = clock.now + item->delay;
            clock.heap.Insert(*item);
        } else {
            Recycle(*item);
        }
    }
}

Timer::TimeItem& Timer::Allocate(int id)
{
    if (m_pool.empty()) return m_timeItemMap[id];
    ItemMap::node_type node = std::move(m_pool.back());
    m_pool.pop_back();
    node.key() = id;
    return m_timeItemMap.insert(std::move(node)).position->second;
}

void Timer::Recycle(TimeItem& item)
{
    item.callback = {};
    m_pool.push_back(m_timeItemMap.extract(item.id));
}

} // namespace Zeltor
