#include "engine/core/Service.h"

#include "engine/core/Error.h"

#include <atomic>

namespace Engine {

namespace {
ServiceSet* g_current = nullptr;
}

ServiceSet::ServiceSet()
{
    if (g_current) throw Error("InvalidOperation", "an application is already running");
    g_current = this;
}

ServiceSet::~ServiceSet()
{
    Clear();
    g_current = nullptr;
}

ServiceSet& ServiceSet::Current()
{
    if (!g_current) throw Error("InvalidOperation", "no application is running");
    return *g_current;
}

void ServiceSet::Clear()
{
    // A destructor may call for a service that is gone; it is made again, and destroyed in its turn.
    while (!m_order.empty()) {
        const std::unique_ptr<Object> newest = std::move(m_slots[m_order.back()]);
        m_order.pop_back();
    }
}

size_t ServiceSet::NextSlot()
{
    static std::atomic<size_t> next = 0;
    return next++;
}

Object& ServiceSet::Insert(size_t slot, std::unique_ptr<Object> service)
{
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_slots[slot] = std::move(service);
    m_order.push_back(slot);
    return *m_slots[slot];
}

} // namespace Engine
