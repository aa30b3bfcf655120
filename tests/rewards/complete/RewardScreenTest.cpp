/*
 * Plays whole wins and checks what the reward screen and its popups pay, show and store. A test
 * sets stored values with StartWith, wins a picture, taps through a script and then compares coins
 * and flags. The sums share one base: 80 coins at the start and 20 for the win. So 100 means that
 * no video paid, 220 is 80 + 7 * 20, and 280 is 80 + 200. The parameterised test at the end
 * expects the same sums from a player who taps without pause.
 */
#include "drive/Sight.h"
#include "drive/WayHome.h"
#include "engine/ui/Image.h"
#include "player/DataManager.h"
#include "rewards/complete/NextGoal.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {
namespace {

constexpr const char* kHasAppeared = "QV_FIRST_SHOW_WATCH_VIDEO_BUTTON";
constexpr const char* kFreeUseIsGone = "QV_FIRST_SHOW_WATCH_VIDEO_REWARD";

TEST(NextGoalTest, NamesTheNearerOfTheLevelAndTheStarBox)
{
    using enum NextGoal::Kind;
    // The expected counts fit three points a picture, rounded up: 6 - 3 gives 1, 6 - 2 gives 2, 12
    // - 6 gives 2. When both goals are equally near, as in the second row, the star box is named.
    const std::pair<NextGoal::Standing, NextGoal> cases[] = {
        {{3, 0, 6, 2}, {Level, 1}},
        {{3, 0, 6, 1}, {StarBox, 1}},
        {{2, 0, 6, 0}, {Level, 2}},
        // A level that has just begun.
        {{6, 6, 9, 2}, {StarBox, 2}},
        {{6, 6, 12, -1}, {Level, 2}},
        // A challenge earns no star.
        {{3, 0, 6, 1, true}, {}},
        {{3, 0, 6, 2, true}, {Level, 1}},
        // The highest level.
        {{900, 900, 900, 0}, {}},
        {{900, 900, 900, 2}, {StarBox, 2}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(NextGoal::Of(cases[i].first), cases[i].second) << "case " << i;
}

class RewardScreenTest : public Testing::RewardTest {
protected:
    /// A player who is offered videos, and whose next picture raises the level.
    void StartAsRegular()
    {
        // With both flags set, the free use is behind the player and the multiplier costs a video.
        StartWith({{"QV_TOTALWIN", 6}, {"QV_EXPNEW", 18}, {kHasAppeared, 1}, {kFreeUseIsGone, 1}});
    }

    void WinAsRegular()
    {
        StartAsRegular();
        Win("plain");
        // The raised level puts a popup in front, which the back key clears before the tests turn
        // to the reward screen.
        Play("back \n wait 0.4");
    }
};

TEST_F(RewardScreenTest, AFreeUseThatIsNotTakenIsLostAtDone)
{
    // Neither flag is stored yet, so this win is the first to show the button.
    StartWith({{"QV_TOTALWIN", 2}});
    Win("plain");
    EXPECT_EQ(Stored(kHasAppeared), 1);
    EXPECT_EQ(Stored(kFreeUseIsGone), 0);
    Play("tap ButtonDone \n home");
    EXPECT_EQ(Stored(kFreeUseIsGone), 1);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardScreenTest, AFreeUseOutlastsAQuitAndPaysOnce)
{
    // This is the state that a quit leaves after the button has appeared and before Done: the
    // first flag is set, the second is not.
    StartWith({{"QV_TOTALWIN", 6}, {kHasAppeared, 1}});
    Win("plain");
    EXPECT_EQ(TextAt("ButtonWatchVideo"), "x7");
    EXPECT_FALSE(Sees("VideoIcon"));
    TapTwice("ButtonWatchVideo");
    Play("tap ButtonDone \n home");
    // One payout makes 80 + 7 * 20 = 220. If the second tap paid too, another 120 would show here.
    EXPECT_EQ(Coins(), 220);
}

TEST_F(RewardScreenTest, ASkippedVideoPaysNothingAndLeavesItsOffer)
{
    WinAsRegular();
    Play("tap ButtonWatchVideo");
    SkipVideo();
    EXPECT_TRUE(Sees("RewardScreen/ButtonWatchVideo"));

    Play("wait 5 \n tap ButtonDone \n until ResultRewardPopup/ButtonWatch \n wait 0.4");
    // The offer names the whole sum, with the 20 coins of the win in it: watching it leads to 280,
    // not 300.
    EXPECT_EQ(TextAt("TextRewardCount"), "+200");
    Play("tap ButtonWatch");
    SkipVideo();
    EXPECT_FALSE(Sees("ButtonClaim"));

    // The back key gives no answer, so Done is still to be tapped.
    Play("back \n wait 3 \n tap RewardScreen/ButtonDone \n home");
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardScreenTest, TheBonusBoxKeepsItsCoinsThoughTheyAreNeverClaimed)
{
    WinAsRegular();
    Play("tap ButtonDone \n until ResultRewardPopup/ButtonWatch \n wait 0.4 \n tap ButtonWatch \n until ButtonClaim");
    // ButtonClaim is on show but untapped when the run ends, so the coins must have been stored
    // before the claim.
    Restart();
    EXPECT_EQ(Coins(), 280);
}

TEST_F(RewardScreenTest, AWatchedBonusBoxIsLeftByClaimAndNotByTheBackKey)
{
    WinAsRegular();
    Play("tap ButtonDone \n until ResultRewardPopup/ButtonWatch \n wait 0.4 \n tap ButtonWatch \n until ButtonClaim");
    Play("back \n wait 1");
    EXPECT_TRUE(Sees("ResultRewardPopup/ButtonClaim"));
    Drive::FindWayHome(Driver());
    EXPECT_EQ(Coins(), 280);
}

TEST_F(RewardScreenTest, TheLesserVideoMultipliesBySeven)
{
    SetRemote("is_rv_resultbox", false);
    WinAsRegular();
    EXPECT_EQ(TextAt("ButtonWatchVideo"), "x7");
    Play("tap ButtonWatchVideo \n until AdPlaceholder \n wait 4 \n tap ButtonDone \n home");
    EXPECT_EQ(Coins(), 220);
}

TEST_F(RewardScreenTest, AChallengeEarnsNoStarAndIsPromisedNoBox)
{
    // Two stars are one short of a box, so a promise would be due here if the challenge earned a
    // star.
    StartWith({{"QV_STARNEW", 2}});
    Play("open challenge_1 \n wait 2 \n back \n wait 0.5");
    WinOpenPicture();
    EXPECT_TRUE(Sees("TextExpGain"));
    EXPECT_FALSE(Sees("TextStarGain"));
    EXPECT_FALSE(Sees("TextNextTarget"));
}

TEST_F(RewardScreenTest, WithoutVideosThereIsNeitherMultiplierNorBox)
{
    SetSetting("ads.video", false);
    WinAsRegular();
    EXPECT_FALSE(Sees("RewardScreen/ButtonWatchVideo"));
    Play("tap ButtonDone \n wait 1.2");
    // Read while the reward screen is still up, so its counter has to reach the new balance within
    // 1.2 seconds of Done.
    EXPECT_EQ(TextAt("RewardScreen/TextCoin"), "100");
    Play("home");
}

TEST_F(RewardScreenTest, AtTheHighestLevelTheBarIsFullAndNoLevelIsPromised)
{
    Play("home");
    StartWith({{"QV_EXPNEW", DataManager::S().GetLevelExpNew(kMaxLevel)}, {"QV_STARNEW", 2}});
    Win("plain");
    EXPECT_EQ(TextAt("RewardScreen/TextLevel"), "Lv.2520");
    EXPECT_EQ(At("RewardScreen/ImgExp").Get<Image>().FillAmount(), 1);
    EXPECT_FALSE(Sees("TextExpGain"));
    EXPECT_FALSE(Sees("TextNextTarget"));
}

/// A player who taps some buttons over and over, from the moment that each shows until long after it has gone.
struct Impatience {
    const char* name;
    // Tapped in this order in each round, once their place is known.
    std::vector<std::string> buttons;
    bool pressesBack;
    // The videos that should be watched to the end; the expected coins are worked out from this
    // too.
    int videos;
    /// Done is left alone while this shows.
    const char* wanted = "nothing";
};

// GoogleTest finds this by the type's namespace and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const Impatience& impatience, std::ostream* out)
{
    *out << impatience.name;
}

class ImpatientPlayerTest : public RewardScreenTest, public testing::WithParamInterface<Impatience> {};

TEST_P(ImpatientPlayerTest, IsPaidOnceAndGetsHome)
{
    StartAsRegular();
    Play("open plain");
    FinishPicture();

    // Where each button was last seen. A button that has gone is still tapped at its old place,
    // which is how late taps reach whatever has replaced it.
    std::map<std::string, Vec2> places;
    const auto isOver = [] { return ScreenManager::S().IsInMainScreen(); };
    // The limit ends the loop when the game gets stuck, and the checks below then report it.
    for (int round = 0; round < 400 && !isOver(); ++round) {
        for (const std::string& button : GetParam().buttons) {
            if (button == "RewardScreen/ButtonDone" && Sees(GetParam().wanted)) continue;
            if (const auto sight = Drive::FindVisible(button)) places[button] = sight->shown.Center();
            // A video pauses the game. Waiting here keeps the taps off the video, so that it is
            // watched to its end.
            Driver().WaitUntil([] { return !App().IsPaused(); }, "the end of the video");
            // Home is checked again because a button earlier in the same round may have led there,
            // and a tap would then hit the library.
            if (places.contains(button) && !isOver()) Driver().Tap(places[button]);
        }
        if (GetParam().pressesBack && !App().IsPaused() && !isOver()) Driver().Back();
    }
    Play("home");
    EXPECT_EQ(Stored("QV_DAYWATCHVIDEO"), GetParam().videos);
    EXPECT_EQ(Coins(), 100 + 180 * GetParam().videos);
    // Two hints at the start and one for the raised level; a level paid twice would give 4.
    EXPECT_EQ(Stored("QV_HINT"), 3);
}

// The rows lead to 280, 280 and 100 coins. In the first, Done waits while the multiplier shows, or
// the quick taps could leave before the video starts. The lambda puts the name of the row, not its
// index, into the name of the test.
INSTANTIATE_TEST_SUITE_P(Taps, ImpatientPlayerTest,
    testing::Values(
        Impatience{"Multiplier", {"ButtonContinue", "RewardScreen/ButtonWatchVideo", "RewardScreen/ButtonDone"}, true,
            1, "RewardScreen/ButtonWatchVideo"},
        Impatience{"BonusBox",
            {"ButtonContinue", "LevelUpPopup/ButtonDone", "ResultRewardPopup/ButtonWatch", "ButtonClaim",
                "RewardScreen/ButtonDone"},
            false, 1},
        Impatience{"Done", {"RewardScreen/ButtonDone", "ButtonContinue"}, true, 0}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Palwick
