/*
 * Checks that fireworks start one position after another, keep going until Reset, and do not start
 * on a device with little memory. Alight reads the state from the particles beneath the player's
 * nodes, so the tests see what is burning rather than what was asked for.
 */
#include "play/effects/FireworksPlayer.h"

#include "engine/anim/Particles.h"
#include "engine/core/Device.h"
#include "engine/ui/Views.h"
#include "support/PluginTest.h"

namespace Palwick {
namespace {

using namespace testing;

class FireworksPlayerTest : public Testing::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        Make<FireworksPlayer>().Size(640, 1136).Bind(m_player).BuildRoot();
    }

    /// How many effects are alight at each position.
    std::vector<int> Alight() const
    {
        std::vector<int> counts;
        for (const Node* child : m_player->GetNode().Children()) {
            const auto isAlive = [](const Particles* particles) { return particles->IsAlive(); };
            // Other children are skipped, so the result has one count for each position, in child
            // order.
            if (child->Name() == "Position")
                counts.push_back(static_cast<int>(std::ranges::count_if(child->FindAllInTree<Particles>(), isAlive)));
        }
        return counts;
    }

    Engine::Ref<FireworksPlayer> m_player;
};

TEST_F(FireworksPlayerTest, FiresAtEachPositionInTurnUntilItIsReset)
{
    m_player->Play();
    EXPECT_THAT(Alight(), ElementsAre(1, 0, 0, 0, 0));
    RunFor(0.7f);
    // The first effect is still alive when the third starts, so the positions overlap.
    EXPECT_THAT(Alight(), ElementsAre(1, 1, 1, 0, 0));
    RunFor(10);
    EXPECT_THAT(Alight(), Contains(Gt(0)));

    m_player->Reset();
    RunFor(0.5f);
    // Half a second would be enough for further positions to fire if Reset had left the sequence
    // running.
    EXPECT_THAT(Alight(), Each(0));
    m_player->Play();
    EXPECT_THAT(Alight(), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(FireworksPlayerTest, StaysDarkWithLittleMemory)
{
    // The memory is set before Play, and 2048 megabytes already counts as little.
    Device::S().memoryMegabytes = 2048;
    m_player->Play();
    EXPECT_THAT(Alight(), Each(0));
}

} // namespace
} // namespace Palwick
