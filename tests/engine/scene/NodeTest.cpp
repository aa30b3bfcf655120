/*
 * Builds small trees of nodes and checks where a node lies locally and in the world, what a change
 * of parent preserves, and when a component's hooks run. For the hooks, a witness component writes
 * its node's name and the hook into a journal owned by the fixture. A test acts, ticks the frame
 * loop where needed and takes the journal, which empties it, so an expectation covers just what
 * ran since the last one.
 */
#include "engine/core/Error.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

using Journal = std::vector<std::string>;

/// Notes each of its hooks.
class Witness : public Component {
public:
    explicit Witness(Journal* journal) : m_journal(journal) {}

private:
    void Note(const char* hook) { m_journal->push_back(GetNode().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    Journal* m_journal;
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    // Rotations leave rounding errors, so positions are compared by distance instead of for
    // equality.
    return (arg - Vec2(x, y)).Length() < 1e-3f;
}

class NodeTest : public EngineTest {
protected:
    Node& Watched(Node& node)
    {
        node.Add<Witness>(&m_journal);
        return node;
    }
    Journal Hooks() { return std::exchange(m_journal, {}); }

    Journal m_journal;
};

TEST_F(NodeTest, AnchoredLocalAndWorldPositionsDiffer)
{
    Node& parent = Scene::S().AddRoot("Parent");
    parent.SetSize({200, 100});
    parent.SetScale(2);
    parent.SetRotation(90);
    Node& corner = parent.AddChild();
    corner.SetAnchor(Anchor::TopRight);
    corner.SetAnchoredPosition({-10, -20});
    Node& filler = parent.AddChild();
    filler.Stretch({1, 2, 3, 4});
    // The top right corner is (100, 50) from the parent's middle, and adding (-10, -20) gives (90,
    // 30). Scale 2 makes that (180, 60), and a quarter turn anticlockwise makes it (-60, 180).
    EXPECT_THAT(corner.LocalPosition(), IsAt(90, 30));
    EXPECT_THAT(corner.WorldPosition(), IsAt(-60, 180));

    parent.SetSize({400, 100});
    EXPECT_THAT(corner.LocalPosition(), IsAt(190, 30));
    // The insets are left, top, right, bottom: 400 - 1 - 3 = 396 and 100 - 2 - 4 = 94. The middle
    // moves by (1 - 3) / 2 = -1 and (4 - 2) / 2 = 1.
    EXPECT_THAT(filler.Size(), IsAt(396, 94));
    EXPECT_THAT(filler.LocalPosition(), IsAt(-1, 1));
}

TEST_F(NodeTest, ReparentingKeepsTheLocalOrTheWorldPlace)
{
    Node& target = Scene::S().AddRoot("Target");
    target.SetAnchoredPosition({50, 0});
    target.SetScale(2);
    target.SetRotation(30);
    Node& node = Scene::S().AddRoot("Node");
    node.SetAnchoredPosition({10, 20});
    node.SetScale({-1, 3});

    node.SetParent(&target, Node::Keep::World);
    // (1, 1) scaled by (-1, 3) and moved by (10, 20) is (9, 23), the same place as before the node
    // had a parent.
    EXPECT_THAT(node.ToWorld({1, 1}), IsAt(9, 23));
    const Vec2 anchored = node.AnchoredPosition();
    node.SetParent(nullptr, Node::Keep::Local);
    EXPECT_THAT(node.WorldPosition(), IsAt(anchored.x, anchored.y));
    EXPECT_THROW(node.SetParent(&node.AddChild()), Error);
}

TEST_F(NodeTest, HooksComeInTheOrderOfTheLifeCycle)
{
    Node& node = Scene::S().AddRoot("A");
    node.SetActive(false);
    Watched(node);
    Tick();
    EXPECT_THAT(Hooks(), IsEmpty());

    node.SetActive(true);
    // Activation runs these two at once, without a tick; the start hook waits for the next frame.
    EXPECT_THAT(Hooks(), ElementsAre("A create", "A enable"));
    Tick();
    EXPECT_THAT(Hooks(), ElementsAre("A start", "A update", "A late"));

    App().SetPaused(true);
    Tick();
    App().SetPaused(false);
    node.SetActive(false);
    node.SetActive(true);
    // The tick during the pause adds no update, and enabling again repeats neither create nor
    // start.
    EXPECT_THAT(Hooks(), ElementsAre("A pause", "A resume", "A disable", "A enable"));

    const Engine::Ref<Node> ref = node;
    node.Destroy();
    EXPECT_TRUE(ref);
    Tick();
    // A destroyed node still lives through the frame, which is why the reference holds until the
    // tick ends.
    EXPECT_THAT(Hooks(), ElementsAre("A update", "A late", "A disable", "A destroy"));
    EXPECT_FALSE(ref);
}

TEST_F(NodeTest, HooksWaitForAWholeViewAndChildrenComeFirst)
{
    Node& parent = Scene::S().AddRoot("Parent");
    {
        const Node::Assembly assembly(parent);
        Watched(Watched(parent).AddChild("Child"));
        EXPECT_THAT(Hooks(), IsEmpty());
    }
    EXPECT_THAT(Hooks(), ElementsAre("Child create", "Child enable", "Parent create", "Parent enable"));
}

TEST_F(NodeTest, ASceneChangeSparesWhatIsKeptAndQuitHooksComeBeforeAnyDestruction)
{
    Watched(Scene::S().AddRoot("Old"));
    Watched(Scene::S().AddRoot("Kept")).KeepAcrossScenes();
    Scene::S().Define("next", [this] { Watched(Scene::S().AddRoot("New")); });
    Scene::S().Load("next");
    // Drops the hooks of the frame itself. What is left shows that the scene is swapped after the
    // listeners of the frame's end have run.
    App().frameEnded.Add(this, [this] { Hooks(); });
    Tick();
    EXPECT_THAT(Hooks(), ElementsAre("Old disable", "Old destroy", "New create", "New enable"));

    Quit();
    EXPECT_THAT(
        Hooks(), ElementsAre("Kept quit", "New quit", "Kept disable", "Kept destroy", "New disable", "New destroy"));
}

} // namespace
