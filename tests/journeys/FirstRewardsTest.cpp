/*
 * Walks one new player through seven pictures and checks the shown and stored rewards after each.
 * The table holds what the reward screen must say and pay, while the loop keeps its own totals of
 * coins, level, hints and wins. The rows depend on their order, since each starts from the coins
 * and stars that the one before left. A restart at the end shows that the totals were stored.
 */
#include "player/DataManager.h"
#include "support/RewardTest.h"

namespace Palwick {
namespace {

/// The sign-in opens, and pays its first day, after the second picture.
constexpr int kFirstSignIn = 20;

class FirstRewardsTest : public Testing::RewardTest {
protected:
    /// Gives its coins.
    int OpenStarBox(bool hasBackground)
    {
        // The box's pay varies, so it is measured from this balance, held to 17 to 22 coins and
        // returned for the caller's total.
        const int before = Coins();
        Play("tap BtnStarBox \n until StarBoxRewardPopup/ButtonClaim \n wait 0.4");
        EXPECT_EQ(Sees("CloneBox/Slot3"), hasBackground);
        Play("tap StarBoxRewardPopup/ButtonClaim \n wait 4");
        EXPECT_FALSE(Sees("StarBoxRewardPopup"));
        EXPECT_THAT(Coins() - before, testing::AllOf(testing::Ge(17), testing::Le(22)));
        return Coins() - before;
    }
};

TEST_F(FirstRewardsTest, SevenPicturesPayWhatTheyShow)
{
    struct Step {
        const char* picture;
        int level;
        // Read after the win but before the star box is opened, so a full row still counts 3 here.
        int stars;
        const char* nextGoal;
        const char* multiplier;
        /// What the player taps, until only Done is left.
        const char* script;
        // What the reward screen pays, multiplier included: 20 times 7 is 140, 20 times 10 is 200.
        // Sign-in and star box are added separately.
        int gain;
    };
    const Step steps[] = {
        {"plain", 1, 1, "Finish 1 more to level up", "", "", 20},
        {"pool_1", 2, 2, "1 more", "", "", 20},
        {"pool_2", 2, 3, "Finish 1 more to level up", "x7", "tap ButtonWatchVideo \n wait 1.1", 140},
        {"pool_3", 3, 1, "2 more", "x10",
            "tap ButtonDone \n until ResultRewardPopup/ButtonWatch \n wait 0.4 \n tap ButtonWatch \n"
            "until ButtonClaim \n wait 0.4 \n tap ButtonClaim \n wait 1.1",
            200},
        {"pool_4", 3, 2, "1 more", "x10", "tap ButtonWatchVideo \n until AdPlaceholder \n wait 5", 200},
        // Only the third picture after a bonus box brings the next.
        {"pool_5", 3, 3, "Finish 1 more to level up", "x10", "", 20},
        {"pool_6", 4, 1, "2 more", "x10",
            "tap ButtonDone \n until ResultRewardPopup/ButtonClose \n wait 0.4 \n tap ResultRewardPopup/ButtonClose",
            20},
    };

    Play("home");
    int coins = 80, level = 1, hints = 2, wins = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.picture);
        Win(step.picture);
        ++wins;
        // exchange stores the new level and returns the old one, so this holds just when the win
        // raised the level, as from 1 to 2 at pool_1.
        if (std::exchange(level, step.level) < step.level) {
            EXPECT_EQ(TextAt("LevelUpPopup/TextCurLevels"), std::to_string(level));
            Play("tap LevelUpPopup/ButtonDone \n wait 0.4");
            ++hints;
        }
        // Still the balance before this gain: 80 at the first picture, 100 at the second.
        EXPECT_EQ(TextAt("RewardScreen/TextCoin"), std::to_string(coins));
        EXPECT_EQ(TextAt("RewardScreen/TextLevel"), "Lv." + std::to_string(level));
        EXPECT_EQ(TextAt("TextUsedTime"), std::to_string(wins));
        EXPECT_EQ(TextAt("TextRegionCount"), std::to_string(PictureNamed(step.picture).AllRegionCount()));
        EXPECT_THAT(TextAt("TextNextTarget"), testing::HasSubstr(step.nextGoal));
        EXPECT_EQ(TextAt("RewardScreen/ButtonWatchVideo"), step.multiplier);
        EXPECT_EQ(Sees("RewardScreen/VideoIcon"), wins > 3);

        Play(step.script);
        EXPECT_EQ(TextAt("TextCoinGain"), "+" + std::to_string(step.gain));
        if (Sees("RewardScreen/ButtonDone")) Play("tap RewardScreen/ButtonDone");
        SettleAtHome();
        coins += step.gain + (wins == 2 ? kFirstSignIn : 0);
        EXPECT_EQ(Stored("QV_EXPNEW"), 3 * wins);
        EXPECT_EQ(Stored("QV_STARNEW"), step.stars);
        EXPECT_EQ(DataManager::S().GetCurrencyCount(ConstData::eCurrencyId::Hint), hints);

        // Wins 3 and 6 get here, and the first of them brings the background that the end of the
        // test looks for.
        if (step.stars == 3) coins += OpenStarBox(wins == 3);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(TextAt("LibraryScreen/TopCoinItem"), std::to_string(coins));
    }

    Restart();
    Play("home");
    EXPECT_EQ(DataManager::S().CoinNum(), coins);
    EXPECT_EQ(DataManager::S().Level(), 4);
    EXPECT_EQ(Stored("QV_OPENSTARBOX"), 2);
    EXPECT_EQ(DataManager::S().GetBagBackground(1)->Status(), BagItem::ItemStatus::NewAvailable);
}

} // namespace
} // namespace Palwick
