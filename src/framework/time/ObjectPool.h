#pragma once

#include "framework/singletons/TSingleton.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Zeltor {

/// An item that an `ObjectPool` can hand out again.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Makes it as good as new.
    virtual void OnCacheReset() = 0;

    /// It lies in its pool.
    bool cacheFlag = false;
};

/// Whatever can say how many items it holds.
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;

    virtual int CurrentCount() const = 0;
};

/// The run's spare items of one class, so that taking one seldom allocates. An item belongs to whoever took it, until
/// it is recycled.
template <std::derived_from<ICacheAble> T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    /// The one recycled last, or a new one. Null when there is none and no more may be made.
    std::unique_ptr<T> Allocate()
    {
        if (m_cacheStack.empty()) return Create();
        std::unique_ptr<T> item = std::move(m_cacheStack.back());
        m_cacheStack.pop_back();
        item->cacheFlag = false;
        return item;
    }

    /// False when it was not kept: it is null, or the pool is full.
    bool Recycle(std::unique_ptr<T> item)
    {
        if (!item) return false;
        item->OnCacheReset();
        if (maxCount > 0 && CurrentCount() >= maxCount) return false;
        item->cacheFlag = true;
        m_cacheStack.push_back(std::move(item));
        return true;
    }

    int CurrentCount() const override { return static_cast<int>(m_cacheStack.size()); }

    /// The most that are kept, and the most that are ever made; 0 for no limit.
    int maxCount = 0;
    int maxCreateCount = 0;

private:
    std::unique_ptr<T> Create()
    {
        if (maxCreateCount > 0 && m_createCount >= maxCreateCount) return nullptr;
        ++m_createCount;
        return std::make_unique<T>();
    }

    std::vector<std::unique_ptr<T>> m_cacheStack;
    int m_createCount = 0;
};

} // namespace Zeltor
