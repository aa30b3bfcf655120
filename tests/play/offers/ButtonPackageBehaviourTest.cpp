/*
 * Checks the timing of a package whose parts pop up one by one before it flies to a given point,
 * and that stopping it halts this sequence. Build wires the parts, the time display and the
 * animator by hand, since the component is used here without a layout.
 */
#include "play/offers/ButtonPackageBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Views.h"
#include "play/tools/ToolLooks.h"
#include "support/InterfaceTest.h"

namespace Palwick {
namespace {

class Package : public Testing::InterfaceTest {
protected:
    static Ref<ButtonPackageBehaviour> Build()
    {
        Node& node = Make<ButtonPackageBehaviour>().BuildRoot();
        auto& package = node.Get<ButtonPackageBehaviour>();
        for (Ref<Node>& part : package.parts)
            part = Box().BuildIn(node);
        package.timeDisplay = Box().BuildIn(node);
        package.animator = Wagging(Box()).BuildIn(node).Get<Animator>();
        return package;
    }
};

TEST_F(Package, ItsPartsPopInTurnAndItFliesToItsButton)
{
    const auto package = Build();
    std::optional<Vec2> landing;
    package->ShowAni({1, 2}, {this, [&] { landing = package->GetNode().WorldPosition(); }});
    RunFor(0.55f);
    // At 0.55 seconds the second part is larger than its full size, and the third has not begun.
    EXPECT_FLOAT_EQ(package->parts[1]->Scale().x, 1.2f);
    EXPECT_EQ(package->parts[2]->Scale().x, 0);
    RunFor(1.25f);
    // It has not landed after 1.8 seconds in all, but has by 2.05.
    EXPECT_FALSE(landing);
    RunFor(0.25f);
    EXPECT_EQ(landing, Vec2(1, 2));
    // The package is destroyed after landing, which empties the reference.
    EXPECT_FALSE(package);
}

TEST_F(Package, OneThatIsStoppedStaysAndCanWait)
{
    const auto package = Build();
    package->ShowAni({1, 2}, {});
    RunFor(0.8f);
    package->StopAni();
    package->animator->SetActive(true);
    package->WaitAni();
    RunFor(3);
    // The third part never appeared, so the stop at 0.8 seconds held.
    EXPECT_EQ(package->parts[2]->Scale().x, 0);
    EXPECT_TRUE(package->animator->IsPlaying());
}

} // namespace
} // namespace Palwick
