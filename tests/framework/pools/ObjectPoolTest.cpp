/*
 * Checks that a pool makes entries only when it has none left, and that returning them hides them
 * for reuse. Depending on its behaviour, the pool hides an entry by deactivating its node or by
 * making its group transparent.
 */
#include "framework/pools/ObjectPool.h"

#include "engine/ui/Group.h"
#include "support/EngineTest.h"

namespace Palwick {
namespace {

using ObjectPoolTest = Testing::EngineTest;

TEST_F(ObjectPoolTest, GrowsOnDemandAndHandsTheSameEntriesOutAgain)
{
    Node& parent = Scene::S().AddRoot("Parent");
    ObjectPool pool(View(), 2, parent);
    for (const bool isNew : {false, false, true}) {
        // Starts out wrong on purpose, so a call that leaves the flag untouched fails.
        bool wasCreated = !isNew;
        EXPECT_TRUE(pool.GetObject(wasCreated).IsActive());
        EXPECT_EQ(wasCreated, isNew);
    }
    const std::vector<Node*> entries = parent.Children();
    // An entry taken away from the parent must be put back under it on return.
    entries[2]->SetParent(nullptr);

    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(&pool.GetObject(), entries[0]);
    EXPECT_EQ(&pool.GetObject(), entries[1]);
    EXPECT_FALSE(entries[2]->IsActive());
    EXPECT_EQ(entries[2]->Parent(), &parent);
}

TEST_F(ObjectPoolTest, AGroupHidesAnEntryThatStaysActive)
{
    ObjectPool pool(View(), 0, Scene::S().AddRoot("Parent"), ObjectPool::PoolBehaviour::CanvasGroup);
    const Group& group = pool.GetObject<Group>();
    EXPECT_EQ(group.Alpha(), 1);

    pool.ReturnAllObjectsToPool();
    EXPECT_TRUE(group.IsActive());
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksTouches());
}

} // namespace
} // namespace Palwick
