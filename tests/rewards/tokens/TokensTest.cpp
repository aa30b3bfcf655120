/*
 * Checks the tokens that fly to a counter, and the icon that flies or swells by itself. A
 * TokenFlight is played and the run goes on for two seconds, long enough for its callbacks to
 * report the arrival and the end. Those callbacks write to local variables, so they must have run
 * before the scope is left.
 */
#include "drive/Sight.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "rewards/tokens/IconFlyLinerAni.h"
#include "rewards/tokens/TokenFlight.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using ConstData::eCurrencyId;
using Tokens = Testing::GameTest;

TEST_F(Tokens, TokensReportOneArrivalAndOneEnd)
{
    Play("home");
    // Each row holds the currency, the amount and the expected number of tokens. Coins send one
    // token each up to 10, while a single hint sends 10.
    const std::tuple<eCurrencyId, int, int> cases[] = {
        {eCurrencyId::Coin, 0, 0}, {eCurrencyId::Coin, 3, 3}, {eCurrencyId::Coin, 500, 10}, {eCurrencyId::Hint, 1, 10}};
    for (const auto& [currency, amount, tokens] : cases) {
        int ends = 0;
        std::vector<float> arrivals;
        const TokenFlight flight{.amount = amount,
            .finished = {this, [&] { ++ends; }},
            .arrived = {this, [&](float seconds) { arrivals.push_back(seconds); }}};
        flight.Play(currency);
        RunFor(2);
        EXPECT_EQ(ends, 1);
        // An empty flight has no arrival, yet it still ends.
        ASSERT_EQ(arrivals.size(), tokens > 0 ? 1u : 0u);
        // The reported time covers the gaps between the tokens: three tokens have two gaps, 0.07
        // seconds, and ten have nine, 0.315.
        for (const float seconds : arrivals)
            EXPECT_FLOAT_EQ(seconds, 0.035f * (tokens - 1));
    }
}

TEST_F(Tokens, WithoutATargetTheyLandOnTheirCounter)
{
    const auto expectLandingOn = [this](eCurrencyId currency, const char* counter) {
        const Vec2 goal = Drive::FindVisible(counter).value().rect.Center();
        bool hasLanded = false;
        // Runs at the moment of arrival, when the token should lie on the counter; it is compared
        // within 12 units each way.
        const auto arrived = [&](float) {
            const Node& first =
                UIManager::S().ActivePopups().back()->GetNode().FindAllInTree<Image>().back()->GetNode();
            const Vec2 place = WorldToScreen(first.WorldPosition());
            EXPECT_NEAR(place.x, goal.x, 12) << counter;
            EXPECT_NEAR(place.y, goal.y, 12) << counter;
            hasLanded = true;
        };
        TokenFlight{.amount = 1, .arrived = {this, arrived}}.Play(currency);
        RunFor(2);
        // The position is checked inside the callback, so without this a flight that never arrives
        // would pass.
        EXPECT_TRUE(hasLanded);
    };
    Play("home");
    expectLandingOn(eCurrencyId::Coin, "ImageCoin");
    Play("open plain");
    expectLandingOn(eCurrencyId::Hint, "ButtonHint");
    expectLandingOn(eCurrencyId::Brush, "ButtonBrush");
}

TEST_F(Tokens, AnIconFliesStraightOrSwellsAndEitherWayIsGoneAfterwards)
{
    Play("home");
    const View icon = Shape(kWhite).With<IconFlyLinerAni>();
    const Ref<IconFlyLinerAni> flier = icon.BuildRoot().Get<IconFlyLinerAni>();
    flier->SetCoinsFly({0, 0}, {2, 4});
    flier->AlphaChage(0.5f);
    RunFor(0.25f);
    // Half of the 0.5 seconds have passed, so the icon is halfway up from 0 to 4.
    EXPECT_NEAR(flier->GetNode().WorldPosition().y, 2, 0.2);
    RunFor(0.3f);
    // The Ref turns false once its object is destroyed.
    EXPECT_FALSE(flier);

    // The same View builds a second, independent icon.
    const Ref<IconFlyLinerAni> pulse = icon.BuildRoot().Get<IconFlyLinerAni>();
    pulse->bScale = true;
    pulse->scaleState = IconFlyLinerAni::ScaleState::Growing;
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(pulse->GetNode().Scale().x, 1.5f);
    RunFor(1);
    EXPECT_FALSE(pulse);
}

} // namespace
} // namespace Palwick
