#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Engine {

/// The objects of which a run has one each. The `Application` owns the set and destroys it newest first.
class ServiceSet {
public:
    ServiceSet();
    ServiceSet(const ServiceSet&) = delete;
    ServiceSet& operator=(const ServiceSet&) = delete;
    ~ServiceSet();

    /// The running application's set; throws when none runs.
    static ServiceSet& Current();

    template <class T>
    T* Find() const
    {
        return static_cast<T*>(Find(SlotOf<T>()));
    }

    /// Makes it on first use.
    template <class T>
    T& Get()
    {
        if (T* existing = Find<T>()) return *existing;
        return static_cast<T&>(Insert(SlotOf<T>(), std::make_unique<T>()));
    }

    void Clear();

private:
    template <class T>
    static size_t SlotOf()
    {
        static const size_t slot = NextSlot();
        return slot;
    }

    static size_t NextSlot();
    Object* Find(size_t slot) const { return slot < m_slots.size() ? m_slots[slot].get() : nullptr; }
    Object& Insert(size_t slot, std::unique_ptr<Object> service);

    std::vector<std::unique_ptr<Object>> m_slots;
    std::vector<size_t> m_order;
};

/// The base of a class that has one instance a run, made when `S()` is first called.
template <class T>
class Service : public Object {
public:
    static T& S() { return ServiceSet::Current().Get<T>(); }
};

} // namespace Engine
