/*
 * Checks when the three kinds of singleton are made, found and destroyed. Plain ones last for a
 * run, persistent ones live on nodes that outlast a scene load, and scene ones must be placed by
 * hand. Refs to the components show whether an object is still alive after a scene change or a
 * reset, both of which are checked after a frame.
 */
#include "engine/core/Error.h"
#include "framework/singletons/SingletonComponent.h"
#include "framework/singletons/TOrvSingleton.h"
#include "framework/singletons/TSingleton.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

// Each counts its initialisations through `S()`, which must already work by then.

struct Plain : TSingleton<Plain> {
    void OnSingletonInit() override { ++S().inits; }
    int inits = 0;
};

struct AtPath : TOrvSingleton<AtPath> {
    static constexpr std::string_view kObjectPath = "[Game]/AtPath";
    void OnSingletonInit() override { ++S().inits; }
    int inits = 0;
};

struct Neighbour : TOrvSingleton<Neighbour> {
    static constexpr std::string_view kObjectPath = "[Game]/Neighbour";
};

// Names no path, so its node gets a name made from the type.
struct Loner : TOrvSingleton<Loner> {};

struct Placed : SingletonComponent<Placed> {
    void OnInitialize() override { ++S().inits; }
    int inits = 0;
};

using SingletonsTest = Testing::EngineTest;

TEST_F(SingletonsTest, APlainOneIsMadeOnceARun)
{
    EXPECT_EQ(Plain::S().inits, 1);
    EXPECT_EQ(Plain::S().inits, 1);
    Restart();
    // Find does not create, so it can show that the restart left nothing behind.
    EXPECT_EQ(Plain::Find(), nullptr);
}

TEST_F(SingletonsTest, PersistentOnesShareTheirPathsAndOutliveAScene)
{
    const Ref<AtPath> first = AtPath::S();
    EXPECT_EQ(first->GetNode().Path(), "[Game]/AtPath");
    // Both paths begin with the same node, which must be shared and not made twice.
    EXPECT_EQ(Neighbour::S().GetNode().Parent(), first->GetNode().Parent());
    const Ref<Loner> loner = Loner::S();
    EXPECT_EQ(loner->GetNode().Path(), "Singleton of Loner");

    Scene::S().Define("Next", [] {});
    Scene::S().Load("Next");
    Tick();
    EXPECT_TRUE(loner);
    EXPECT_EQ(first->inits, 1);

    first->Reset();
    // Asked for before the frame ends, so the new instance must not be swept away with the one
    // just reset.
    const Ref<AtPath> second = AtPath::S();
    Tick();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(SingletonsTest, APersistentOneIsAdoptedFromTheSceneButNotMadeWhileQuitting)
{
    // Sits on a node other than its own path, and is still taken as the instance and initialised
    // once.
    const AtPath& placed = Scene::S().AddRoot("Somewhere").Add<AtPath>();
    EXPECT_EQ(&AtPath::S(), &placed);
    EXPECT_EQ(placed.inits, 1);

    OrvSingleton::SetApplicationQuit(true);
    // While quitting, an existing instance is still found but none is made: Find gives null and S
    // throws.
    EXPECT_EQ(AtPath::Find(), &placed);
    EXPECT_EQ(Loner::Find(), nullptr);
    EXPECT_THROW(Loner::S(), Error);
}

TEST_F(SingletonsTest, AComponentMayBeMadeOnAPathThatEndsWithTheScene)
{
    // The false lets the scene load destroy the component, unlike the persistent ones made through
    // S.
    const Ref<Loner> atPath = OrvSingleton::CreateComponentOnGameObject<Loner>("A/B", false);
    const Ref<Loner> alone = OrvSingleton::CreateComponentOnGameObject<Loner>("", false);
    EXPECT_EQ(atPath->GetNode().Path(), "A/B");
    Scene::S().Define("Next", [] {});
    Scene::S().Load("Next");
    Tick();
    EXPECT_FALSE(atPath || alone);
}

TEST_F(SingletonsTest, ASecondSceneSingletonWaitsForTheFirstToGo)
{
    EXPECT_EQ(Placed::Find(), nullptr);
    EXPECT_TRUE(Logged("Returning null instance"));

    const Placed& first = Scene::S().AddRoot("First").Add<Placed>();
    const Placed& second = Scene::S().AddRoot("Second").Add<Placed>();
    EXPECT_TRUE(Logged("m_Instance already set"));
    EXPECT_EQ(&Placed::S(), &first);

    first.GetNode().Destroy();
    Tick();
    // Exists does not hand the role over to the waiting second one. The following S does, and
    // initialises it exactly once.
    EXPECT_FALSE(Placed::Exists());
    EXPECT_EQ(&Placed::S(), &second);
    EXPECT_EQ(second.inits, 1);
}

} // namespace
} // namespace Zeltor
