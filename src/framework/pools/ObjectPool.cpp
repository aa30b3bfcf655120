/*
 * Lends out copies of one view and takes them back for reuse. A request takes the first entry
 * marked as in the pool and builds another when none is left, so the list of entries only grows.
 * Building, lending and returning all go through `SetFree`, which keeps the mark and the
 * visibility in step.
 */
#include "framework/pools/ObjectPool.h"

#include "engine/ui/Group.h"

namespace Palwick {

ObjectPool::ObjectPool(View entry, int initialSize, AnyNode parent, PoolBehaviour behaviour)
    : m_entry(std::move(entry)), m_parent(*parent), m_behaviour(behaviour)
{
    for (int i = 0; i < initialSize; ++i)
        CreateEntry();
}

Node& ObjectPool::GetObject()
{
    bool wasCreated = false;
    return GetObject(wasCreated);
}

Node& ObjectPool::GetObject(bool& wasCreated)
{
    // A null reference is stepped over and stays in the list.
    const auto free = std::ranges::find_if(m_poolObjects, [](const auto& entry) { return entry && entry->isInPool; });
    wasCreated = free == m_poolObjects.end();
    // A new entry starts out free too, so the same `SetFree` below lends it in both cases.
    PoolObject& entry = wasCreated ? CreateEntry() : **free;
    SetFree(entry, false);
    return entry.GetNode();
}

void ObjectPool::ReturnObjectToPool(PoolObject& entry)
{
    // A borrower may have moved the node, so it goes back under the pool's parent.
    entry.GetNode().SetParent(&*m_parent);
    SetFree(entry, true);
}

void ObjectPool::ReturnAllObjectsToPool()
{
    for (const Ref<PoolObject>& entry : m_poolObjects)
        if (entry) ReturnObjectToPool(*entry);
}

PoolObject& ObjectPool::CreateEntry()
{
    PoolObject& entry = m_entry.BuildIn(m_parent).Add<PoolObject>();
    entry.pool = this;
    m_poolObjects.emplace_back(entry);
    SetFree(entry, true);
    return entry;
}

void ObjectPool::SetFree(PoolObject& entry, bool isFree) const
{
    entry.isInPool = isFree;
    if (m_behaviour == PoolBehaviour::GameObject)
        entry.SetActive(!isFree);
    else
        entry.GetNode().GetOrAdd<Group>().SetShown(!isFree);
}

} // namespace Palwick
