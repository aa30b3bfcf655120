/*
 * Checks the daily goals from progress to payment. Progress is recorded in DataManager before the
 * pop-up opens, finished goals can then be claimed, and finishing all four readies a box with its
 * own reward. Coins and tools are compared before and after, so a second payment for a second tap
 * would show.
 */
#include "daily/goals/DailyTaskPopup.h"
#include "player/DataManager.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;
using testing::ElementsAre;

namespace {

class GoalsPopupTest : public Testing::RewardTest {
protected:
    using Condition = DailyTaskNewConditionType;

    void OpenWith(std::initializer_list<Condition> progress)
    {
        Play("home");
        for (const Condition condition : progress)
            DataManager::S().AddDailyTaskNewProgress(condition);
        Play("popup 50");
    }

    static std::vector<int> Order()
    {
        std::vector<int> ids;
        for (const auto& goal : DailyTaskPopup::GetSortAllDailyTaskNewInfos())
            ids.push_back(goal->ConfigData().id);
        return ids;
    }

    // Counts both tools together, so a test holds whichever of them a reward gives.
    static int Tools()
    {
        const DataManager& data = DataManager::S();
        return data.GetCurrencyCount(ConstData::eCurrencyId::Hint) +
            data.GetCurrencyCount(ConstData::eCurrencyId::Brush);
    }
};

TEST_F(GoalsPopupTest, AClaimPaysOnceAndItsNewLevelComesBeforeTheStamp)
{
    OpenWith({Condition::UseItem, Condition::EnterChallenge, Condition::EnterLibrary});
    // Goals ready to claim come first, open ones next and claimed ones last, which is why 4 drops
    // to the end once it is paid.
    EXPECT_THAT(Order(), ElementsAre(3, 4, 1, 2));
    DataManager& data = DataManager::S();
    // Leaves the player one point short of the next level, so the claim's experience is enough to
    // raise it. With 30 points and a threshold of 100, this adds 69.
    data.AddExpNew(data.GetLevelExpNew(data.Level() + 1) - data.ExpNew() - 1);
    const int coins = data.CoinNum();
    const int tools = Tools();

    TapTwice("Goal4/ButtonAward");
    Play("wait 0.5");
    EXPECT_EQ(TextAt("DailyTaskAwardPopup/TextCoin"), "+50");
    Play("tap ButtonOk\nuntil LevelUpPopup/ButtonDone\nwait 3");
    EXPECT_FALSE(Sees("Goal4/ImageComplete"));
    Play("tap LevelUpPopup/ButtonDone\nuntil Goal4/ImageComplete");
    EXPECT_EQ(data.CoinNum(), coins + 50);
    EXPECT_EQ(Tools(), tools + 1);
    EXPECT_THAT(Order(), ElementsAre(3, 1, 2, 4));
}

TEST_F(GoalsPopupTest, TheLastGoalReadiesTheBoxWhichPaysOnceADay)
{
    // This leaves only goal 2 open. It wants a video watched to its end, so the skipped one must
    // not light the box.
    OpenWith({Condition::UseItem, Condition::EnterChallenge, Condition::EnterLibrary, Condition::EnterLibrary});
    const int coins = Coins();
    const int tools = Tools();
    Play("tap ButtonBox\ntap Goal2/ButtonPlay");
    SkipVideo();
    EXPECT_FALSE(Sees("BoxLight"));
    Play("tap Goal2/ButtonPlay\nuntil BoxLight\nwait 1\ntap DailyTaskPopup/ButtonClose\nwait 1");
    EXPECT_TRUE(DataManager::S().autoOpenDailyTaskPopup);

    // The unopened box brings the pop-up back only after a long enough absence, and 59 and 61
    // stand on either side of the limit.
    Play("background 59\nwait 1");
    EXPECT_FALSE(Sees("DailyTaskPopup"));
    Play("background 61\nwait 1");
    TapTwice("ButtonBox");
    Play("until CommonRewardPopup/ButtonNormal\nwait 1\ntap ButtonNormal\nwait 4\ntap ButtonBox\nwait 2");
    EXPECT_FALSE(Sees("CommonRewardPopup") || Sees("BoxBar"));
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Tools(), tools + 1);

    Play("clock 2026-03-11 00:00\nwait 2");
    EXPECT_TRUE(Sees("BoxBar") && Sees("Goal4/ButtonPlay"));
}

TEST_F(GoalsPopupTest, GoLeadsToWhereTheGoalIsReached)
{
    OpenWith({});
    Play("tap Goal3/ButtonPlay\nwait 1.5");
    EXPECT_TRUE(Sees("Calendar"));
    Play("popup 50\ntap Goal1/ButtonPlay\nwait 1.5");
    EXPECT_FALSE(Sees("Calendar") || Sees("DailyTaskPopup"));
}

} // namespace
