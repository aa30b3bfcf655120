#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Palwick {

class ObjectPool;

/// The mark of a pool's entry.
class PoolObject : public Component {
public:
    bool isInPool = false;
    Ref<ObjectPool> pool;
};

/// Copies of one view under one parent, hidden instead of destroyed. Free entries are taken in the order in which they
/// were made, so a list that is rebuilt gets the same ones back. The parent owns the nodes.
class ObjectPool : public Object {
public:
    /// `CanvasGroup` leaves a free entry active, but clear and deaf to touches.
    enum class PoolBehaviour { GameObject, CanvasGroup };

    ObjectPool(View entry, int initialSize, AnyNode parent, PoolBehaviour behaviour = PoolBehaviour::GameObject);

    /// A free entry, shown.
    Node& GetObject();
    Node& GetObject(bool& wasCreated);

    template <class T>
    T& GetObject()
    {
        return GetObject().Get<T>();
    }

    void ReturnObjectToPool(PoolObject& entry);
    void ReturnAllObjectsToPool();

private:
    PoolObject& CreateEntry();
    void SetFree(PoolObject& entry, bool isFree) const;

    View m_entry;
    Ref<Node> m_parent;
    PoolBehaviour m_behaviour;
    std::vector<Ref<PoolObject>> m_poolObjects;
};

} // namespace Palwick
