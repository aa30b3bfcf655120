/*
 * Exercises the player's stored state: currencies, experience, bag, sign-ins, challenges and daily
 * goals. A test usually writes preferences first, runs the start-up steps, calls the manager and
 * compares its answers or the exact stored text. Restarting and starting again makes the manager
 * read its state back from the preferences. Values must therefore be set before the start that is
 * meant to read them.
 */
#include "player/DataManager.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "player/analytics/Player.h"
#include "player/experiments/ABTestManager.h"
#include "player/state/LevelUpGift.h"
#include "support/InterfaceTest.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;
using ConstData::eCurrencyId;
using testing::ElementsAre;
using Status = BagItem::ItemStatus;

namespace {

// Tests that need a stored value or variant write it before Start, because Start reads the
// preferences and begins the day.
class DataManagerTest : public Testing::InterfaceTest {
protected:
    /// What start-up does for the player's state.
    static DataManager& Start(const char* date = "2026-03-10")
    {
        // The date comes first, since the start-up steps below compare stored days with it. The
        // tables are read before the data is set up from them.
        SetDay(date);
        DataManager& data = DataManager::S();
        data.ReadConfigAssets();
        ABTestManager::AssignABTestVersion();
        data.InitData();
        data.RefreshData();
        return data;
    }

    static void SetDay(const char* date) { Calendar::S().Set({*Date::Parse(date), 12}); }
};

TEST_F(DataManagerTest, CurrenciesAreSpentOnlyWhenHeldAndAnnouncedAsAsked)
{
    DataManager& data = Start();
    std::vector<int> announced;
    // Records the change itself and not the new balance, which is why a purchase appears as a
    // negative number.
    EventSystem::S().Register(
        ePropertyMessage::ChangeCoin, this, [&](const Args& change) { announced.push_back(change.Get<int>(0)); });

    // A new player holds 80 coins, so this makes 85. The last argument is false, and the gain is
    // missing from the announcements.
    data.AddCurrency(eCurrencyId::Coin, 5, false);
    // One coin too many: nothing is taken and the coin shop opens. The next call shows that
    // exactly the whole balance can be spent.
    EXPECT_FALSE(data.TrySpendCurrency(eCurrencyId::Coin, 86));
    EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::CoinShop));
    EXPECT_TRUE(data.TrySpendCurrency(eCurrencyId::Coin, 85));
    EXPECT_EQ(data.CoinNum(), 0);
    // Spending does not lower the earned total: it stays at 80 + 5.
    EXPECT_EQ(Player::earned_coin.Get(), 85);
    EXPECT_THAT(announced, ElementsAre(-85));

    data.AddCurrency(eCurrencyId::Hint, 3, true);
    // The player starts with 2 hints, and 3 more make 5.
    EXPECT_EQ(Player::AllHintCount().Get(), 5) << "the first gain counts once";
    EXPECT_EQ(data.GetCurrencyCount(eCurrencyId::Brush), 1);
}

TEST_F(DataManagerTest, VariantAHasNoBrush)
{
    // An empty record saved before the start stands for variant A, and the assignment during the
    // start leaves it in place.
    ABTestManager::SaveABTestCacheData({});
    DataManager& data = Start();
    data.AddCurrency(eCurrencyId::Brush, 3, true);
    EXPECT_EQ(data.GetCurrencyCount(eCurrencyId::Brush), 0);
    // Even a price of 0 is refused, so the refusal depends on the variant and not on the balance.
    EXPECT_FALSE(data.TrySpendCurrency(eCurrencyId::Brush, 0));
}

TEST_F(DataManagerTest, EveryFifthLevelGivesABrushWhereThereAreBrushes)
{
    Start();
    EXPECT_EQ(LevelUpGift(9), eCurrencyId::Hint);
    EXPECT_EQ(LevelUpGift(10), eCurrencyId::Brush);
    ABTestManager::DeleteABTestCacheData();
    EXPECT_EQ(LevelUpGift(10), eCurrencyId::Hint);
}

TEST_F(DataManagerTest, ExperienceRaisesTheLevelAndStopsAtTheHighest)
{
    DataManager& data = Start();
    // The result tells whether the level rose. 3 points are too few for level 2, and 6 reach it.
    EXPECT_FALSE(data.AddExpNew(3));
    EXPECT_TRUE(data.AddExpNew(3)) << "level 2 comes with the second picture";
    // Adds exactly what is missing up to the threshold of level 9, so reaching a threshold is
    // enough.
    EXPECT_TRUE(data.AddExpNew(data.GetLevelExpNew(9) - data.ExpNew()));
    EXPECT_TRUE(data.AddExpNew(1'000'000));
    EXPECT_FALSE(data.AddExpNew(3));
    // At the highest level the gain is dropped, and the award shows 0 instead of 3.
    EXPECT_EQ(data.GetAwardGameData().exp, 0);
    // A jump over several levels is reported once, with the level reached: 2 to 9 is a single
    // call.
    EXPECT_THAT(CallTexts("onUserLevel"), ElementsAre("[2]", "[9]", "[2520]"));
}

TEST_F(DataManagerTest, OldExperienceIsConvertedOnceAndAMissingTableRaisesNoLevel)
{
    // Experience under the older key is carried over at the start, and 600 of it comes out as
    // level 4.
    Preferences::SetInt("QV_EXP", 600);
    EXPECT_EQ(Start().Level(), 4);

    // The folder does not exist, so the level table is missing. The level then reads as 1 and a
    // gain raises nothing.
    m_options.contentFolder = m_folder / "nothing";
    Restart();
    EXPECT_FALSE(Start().AddExpNew(3));
    EXPECT_EQ(DataManager::S().Level(), 1);
}

TEST_F(DataManagerTest, StarBoxesPayCoinsAndSomeHoldABackground)
{
    DataManager& data = Start();
    std::vector<int> boxesWithBackground;
    for (int box = 1; box <= 22; ++box) {
        const int coins = data.CoinNum();
        // Opening is tried with 0, 1 and 2 stars and must pay nothing. Only the third star makes a
        // box ready.
        for (int star = 0; star < 3; ++star) {
            DataManager::OpenStarNewBox();
            ASSERT_EQ(data.CoinNum(), coins);
            DataManager::AddStarNewCount();
        }
        DataManager::OpenStarNewBox();
        // The balance has to grow by 17 to 22 coins and by exactly the amount shown as the award.
        EXPECT_THAT(
            data.CoinNum() - coins, testing::AllOf(testing::Ge(17), testing::Le(22), data.GetAwardGameData().coin));
        // A negative index means that the box held no background.
        if (data.GetAwardGameData().backgroundIndex >= 0) boxesWithBackground.push_back(box);
    }
    // The gaps grow from 2 to 4 and then stay at 5 boxes. The six backgrounds won leave number 6
    // new and number 7 locked.
    EXPECT_THAT(boxesWithBackground, ElementsAre(1, 3, 7, 12, 17, 22));
    EXPECT_EQ(data.GetBagBackground(6)->Status(), Status::NewAvailable);
    EXPECT_EQ(data.GetBagBackground(7)->Status(), Status::Locked);
}

TEST_F(DataManagerTest, TheBagKeepsTheOrderOfPurchaseAndOneChoice)
{
    // The order of the keys is the order of purchase. Both 7 and 2 are stored as chosen (2), which
    // the start has to reduce to one.
    Preferences::SetString("QV_BAG_FRANE", R"({"7":{"s":2},"2":{"s":2},"15":{"s":3}})");
    DataManager& data = Start();
    std::vector<int> order;
    for (const BagItem* frame : data.GetAllBagFrameSort())
        order.push_back(frame->index);
    // The first seven are enough to show the default, the owned frames and the beginning of the
    // locked ones.
    order.resize(7);

    // The default frame -1 leads, then 7, 2 and 15 as stored, then the locked ones by number. 2 is
    // not repeated between 1 and 3.
    EXPECT_THAT(order, ElementsAre(-1, 7, 2, 15, 0, 1, 3));
    EXPECT_EQ(data.GetSelectedBagFrame()->index, 2);
    EXPECT_EQ(data.GetBagItemPriceByType(BagItem::ItemType::Frame), 100);
    EXPECT_EQ(data.GetBagItemPriceByType(BagItem::ItemType::Background), -1);
    EXPECT_TRUE(data.GetBagHasNew());
    // Of the two chosen frames the later one, 2, keeps its state and 7 falls back to 1. The
    // default frame is added as owned.
    EXPECT_EQ(Preferences::GetString("QV_BAG_FRANE"), R"({"7":{"s":1},"2":{"s":2},"15":{"s":3},"-1":{"s":1}})");
}

TEST_F(DataManagerTest, TheSignInStreakEndsWithAMissedDayOrAfterItsSeventh)
{
    Start();
    std::vector<int> streak;
    // Day 2 is left out, so day 3 starts again at 1. Days 3 to 9 then make a full seven, and day
    // 10 starts the next round. Day 7 is 1 January, so the streak also crosses a year.
    for (const int day : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SetDay(Date{2026, 12, 25}.AddDays(day).Text().c_str());
        ASSERT_FALSE(DataManager::IsSevenDayTodayCheckIn());
        DataManager::SevenDayCheckInToday();
        streak.push_back(DataManager::GetSevenDayCheckInDays());
        if (day == 4) DataManager::SevenDayCheckInDouble();
        if (day == 5) {
            // The doubling was on the streak's second day; the sign-in on the third has added its
            // own 0.
            EXPECT_EQ(Preferences::GetString("QV_SEVENDAY_CHECKIN_DOUBLE"), "0,1,0");
        }
    }
    EXPECT_THAT(streak, ElementsAre(1, 2, 1, 2, 3, 4, 5, 6, 7, 1));
    EXPECT_FALSE(DataManager::SevenDayCheckIsDouble(2));
}

TEST_F(DataManagerTest, ASignInCanBeMarkedAsDoubledAfterItsListWasLost)
{
    // Yesterday's sign-in was the third, so today's is the fourth. The list of doublings is absent
    // and has to be filled with zeros up to that place.
    Preferences::SetString("QV_SEVENDAY_CHECKIN_TIME", "2026-03-09");
    Preferences::SetInt("QV_SEVENDAY_CHECKIN_DAYS", 3);
    Start();
    DataManager::SevenDayCheckInToday();
    DataManager::SevenDayCheckInDouble();
    EXPECT_EQ(Preferences::GetString("QV_SEVENDAY_CHECKIN_DOUBLE"), "0,0,0,1");
}

TEST_F(DataManagerTest, NegativeExperienceAndOddlyShapedBagsStartAfresh)
{
    Preferences::SetInt("QV_EXPNEW", -1000);
    // The first bag is an array instead of an object. The second holds an entry that is no object,
    // a key that is no number, a state of 99 and a frame 99. None of them may become a purchase or
    // a choice.
    for (const char* bag : {"[1,2]", R"({"0":5,"x":{"s":2},"3":{"s":99},"99":{"s":2}})"}) {
        Preferences::SetString("QV_BAG_FRANE", bag);
        Restart();
        EXPECT_EQ(Start().GetSelectedBagFrame()->index, BagItem::kDefaultFrame);
        // 20 is the price with no frame bought; with three owned frames it is 100.
        EXPECT_EQ(DataManager::S().FrameCurPrice(), 20);
    }
    // Level 2 needs 6 points, so this succeeds only if the stored -1000 was taken as 0.
    EXPECT_TRUE(DataManager::S().AddExpNew(6));
}

TEST_F(DataManagerTest, ASnapshotKeepsTheOldValuesAndAClearedAwardItsBackground)
{
    DataManager& data = Start();
    data.GetAwardGameData().SetItemData(20, 0, 0, 4);
    // The snapshot must be taken before the star and the experience are added, because it is
    // compared with the values from before.
    data.SetHistoryGameData();
    data.ClearAwardGameData();
    DataManager::AddStarNewCount();
    data.AddExpNew(6);

    const AwardGameData& award = data.GetAwardGameData();
    // The additional parentheses keep the commas within the braces from splitting the macro's
    // arguments. The coin award of 20 is cleared to 0 while background 4 stays.
    EXPECT_THAT((std::array{award.starnew, award.exp, award.coin, award.backgroundIndex}), ElementsAre(1, 6, 0, 4));
    const HistoryGameData& was = data.GetHistoryGameData();
    EXPECT_THAT((std::array{was.level, was.exp, was.coin, was.brush, was.hint}), ElementsAre(1, 0, 80, 1, 2));
}

TEST_F(DataManagerTest, TheBackupHoldsThePlayersBelongingsAndNotTheDevicesLists)
{
    DataManager& data = Start();
    // These calls give the keys checked below a value, so that an absence from the backup cannot
    // come from a key that was never written.
    data.SetPlayedPicProgress(1, 0.5f);
    data.InitChallengeNewState({2026, 3, 10}, 910);
    data.AddExpNew(3);
    DataManager::SevenDayCheckInToday();
    DataManager::FinishForceGuide(ConstData::eForceGuides::OpenStarBox);
    EXPECT_TRUE(DataManager::SetStringArray("List", ';', {"a", "b"}));

    const Json backup = *Json::Parse(PlayerPrefsMgr::Backup());
    for (const char* key : {"QV_COIN", "QV_EXPNEW", "QV_FIRSTPLAYDATE", "QV_BAG_BACKGROUND", "QV_DAILY_TASKNEW_1",
             "QV_DAILY_TASK_IDS", "QV_SEVENDAY_CHECKIN_DOUBLE", "QV_PLAYER_play_days", "ABTestCacheKey"})
        EXPECT_FALSE(backup[key].IsNull()) << key;
    for (const char* key :
        {"QV_PLAYED_PIC_PROGRESS", "QV_CHALLENGENEW_INFO_LIST", "QV_ADGUIDELIST", "QV_DAILY_APP_OPEN_TIME", "List"})
        EXPECT_TRUE(Preferences::HasKey(key) && backup[key].IsNull()) << key;

    EXPECT_THAT(DataManager::GetLocalStringArray("List", ';'), ElementsAre("a", "b"));
    // Storing an empty list removes the key and returns false.
    EXPECT_FALSE(DataManager::SetLocalStringArray("List", ';', {}));
    EXPECT_FALSE(Preferences::HasKey("List"));
}

TEST_F(DataManagerTest, TheOlderChallengeListRecordsEachCompletionOnceAndKnowsWhatWasOpened)
{
    // An entry is a date, a picture id and a state, which is 0 until the picture is completed.
    Preferences::SetString("QV_DAILYCHALLENGELIST", "2026-03-10,7-0;junk;2026-03-09,8-0;2026-03-08,9-0");
    DataManager& data = Start();
    // 7 belongs to today and gets state 1, while 8 is a day late and gets 2. The repeated 8, and
    // the later call that claims it is today's, change nothing. The entry "junk" is gone once the
    // list is written.
    for (const int id : {7, 8, 8})
        data.AddDailyChallengeRecord(id, data.IsTodayChallenge(id));
    data.AddDailyChallengeRecord(8, true);
    EXPECT_EQ(Preferences::GetString("QV_DAILYCHALLENGELIST"), "2026-03-10,7-1;2026-03-09,8-2;2026-03-08,9-0");
    EXPECT_EQ(Preferences::GetString("QV_DAILYCHALLENGE_FIRST_DATE"), "2021-02-01");

    EXPECT_EQ(data.GetLevelIDByDate({2026, 3, 9}), 8);
    // Month 0 is no date, and the lookup answers 0 for it.
    EXPECT_EQ(data.GetLevelIDByDate({2026, 0, 9}), 0);
    // Picture 8 was completed and so counts as opened without a call to AddChallengeLoaded.
    // Picture 9 needs that call.
    EXPECT_TRUE(data.IsDailyChallengeLoaded({2026, 3, 9}));
    EXPECT_FALSE(data.IsDailyChallengeLoaded({2026, 3, 8}));
    data.AddChallengeLoaded(9);
    EXPECT_TRUE(data.IsDailyChallengeLoaded({2026, 3, 8}));
    EXPECT_EQ(Preferences::GetString("QV_DAILY_CHALLENGE_LOADED_LIST"), "2026-03-09;2026-03-08");
}

TEST_F(DataManagerTest, ThreeOlderTasksAreDrawnForTheDayAndWithoutTablesStartUpStillGoesOn)
{
    Start();
    const std::vector<std::string> ids = DataManager::GetStringArray("QV_DAILY_TASK_IDS", ',');
    // The set removes duplicates, so a size of 3 proves that the drawn ids differ.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3U);
    // A high progress with a 0 behind it is a task that is finished but not claimed. It survives a
    // restart on the same day and is gone on the next.
    Preferences::SetString("QV_DAILY_TASK_" + ids.at(0), "99,0");
    Restart();
    EXPECT_TRUE(Start().HasTaskFinishUnCalim());
    EXPECT_FALSE(Start("2026-03-11").HasTaskFinishUnCalim());

    Preferences::DeleteKey("QV_DAILY_TASK_IDS");
    m_options.contentFolder = m_folder / "nothing";
    Restart();
    int calls = 0;
    // The callback has to come once even though no table can be read, since start-up waits for it.
    // With nothing to draw from, no task ids are stored.
    DataManager::S().ReadConfigAssets({this, [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Preferences::HasKey("QV_DAILY_TASK_IDS"));
}

TEST_F(DataManagerTest, ANewDayDropsTheCheckInsOfOtherMonths)
{
    // Dates of March are dropped on 1 April. "odd" cannot be read as a date, belongs to no month
    // and therefore stays.
    Preferences::SetString("QV_CHECKIN_LIST", "2026-03-31,odd,2026-04-01");
    EXPECT_TRUE(Start("2026-04-01").IsCheckInDay({2026, 4, 1}));
    EXPECT_EQ(Preferences::GetString("QV_CHECKIN_LIST"), "odd,2026-04-01");
}

TEST_F(DataManagerTest, AChallengeCountsAsOnItsDayOnlyOnThatDate)
{
    DataManager& data = Start();
    for (const int day : {9, 10, 11}) {
        data.InitChallengeNewState({2026, 3, day}, 900 + day);
        // The repeated and lower states try to count a completion twice; the totals below would
        // then be higher.
        for (const int state : {3, 1, 1, 2, 3, 3})
            data.SetChallengeNewState(900 + day, state);
    }
    // The calendar stands at 10 March, so 910 alone goes to state 4. The day before and the day
    // after stay at 3.
    EXPECT_EQ(
        Preferences::GetString("QV_CHALLENGENEW_INFO_LIST"), "2026-03-09,909-3;2026-03-10,910-4;2026-03-11,911-3");
    EXPECT_EQ(Preferences::GetString("QV_CHALLENGENEW_POINT_LIST"), "2026-03,11");
    EXPECT_EQ(Player::crown_super_num.Get(), 9);
}

TEST(ChallengeRulesTest, TrophiesAndFirstDates)
{
    using ChallengeRules::TrophyFor;
    // The second number is the points still missing for the next trophy: 19 of 20 leaves 1.
    EXPECT_EQ(TrophyFor(19, 30), (ChallengeTrophyInfo{0, 1}));
    EXPECT_EQ(TrophyFor(20, 30), (ChallengeTrophyInfo{1, 7}));
    // The highest trophy takes three points for each day of the month: 84 for 28 days, so 83
    // leaves 1, and 90 for 30 days.
    EXPECT_EQ(TrophyFor(83, 28), (ChallengeTrophyInfo{3, 1}));
    EXPECT_EQ(TrophyFor(90, 30), (ChallengeTrophyInfo{4, 0}));

    // The first two results lie five days before the given date, one of them across the end of
    // February. The third is held at 1 February 2021, the earliest date there is.
    EXPECT_EQ(ChallengeRules::FirstListDate({2026, 3, 3}).Text(), "2026-02-26");
    EXPECT_EQ(ChallengeRules::FirstListDate({2026, 3, 6}).Text(), "2026-03-01");
    EXPECT_EQ(ChallengeRules::FirstListDate({2021, 1, 20}).Text(), "2021-02-01");
}

TEST_F(DataManagerTest, GoalsStopAtTheirTargetAndAreClaimedOnlyWhenReached)
{
    DataManager& data = Start();
    const auto library = data.GetAllDailyTaskNewInfos().front();
    // The goal needs two visits. After one, a claim has no effect and the popup is not asked for.
    data.AddDailyTaskNewProgress(DailyTaskNewConditionType::EnterLibrary);
    library->CalimReward();
    EXPECT_FALSE(library->IsCalimed() || data.autoOpenDailyTaskPopup);

    data.AddDailyTaskNewProgress(DailyTaskNewConditionType::EnterLibrary);
    // Reading the flag also clears it, so the third visit can show that a goal already reached
    // does not raise it again.
    EXPECT_TRUE(std::exchange(data.autoOpenDailyTaskPopup, false));
    data.AddDailyTaskNewProgress(DailyTaskNewConditionType::EnterLibrary);
    EXPECT_FALSE(data.autoOpenDailyTaskPopup);
    EXPECT_TRUE(data.HasTaskNewFinishUnCalim());
    library->CalimReward();
    // The third visit was not counted: the progress stops at 2, and the 1 marks the claim.
    EXPECT_EQ(Preferences::GetString("QV_DAILY_TASKNEW_1"), "2,1");
    EXPECT_FALSE(data.HasTaskNewBoxFinishUnCalim());
}

TEST_F(DataManagerTest, TheChallengeDotComesWithTwoPicturesAndThenWithEachDaysFirstStart)
{
    DataManager& data = Start();
    data.SetPlayedPicProgress(1, 0.1f);
    data.SetPlayedPicProgress(2, 0.7f);
    // Two pictures are far enough now, but the one at 0.1 is not, and there is no dot yet. Raising
    // it to 0.6 brings the dot.
    data.SetPlayedPicProgress(3, 0.7f);
    EXPECT_FALSE(data.GetChallengeNewHasRedPoint());
    data.SetPlayedPicProgress(1, 0.6f);
    // The new progress replaces picture 1's entry in its place instead of adding a second one.
    EXPECT_EQ(Preferences::GetString("QV_PLAYED_PIC_PROGRESS"), "1-0.6,2-0.7,3-0.7");
    EXPECT_TRUE(data.GetChallengeNewHasRedPoint());

    for (const bool isFirstStart : {true, false}) {
        Restart();
        EXPECT_EQ(Start("2026-03-11").GetChallengeNewHasRedPoint(), isFirstStart);
    }
}

TEST_F(DataManagerTest, EverythingSurvivesARestartAndADamagedValueCostsOnlyItself)
{
    DataManager& before = Start();
    before.AddCurrency(eCurrencyId::Coin, 7, false);
    before.AddExpNew(7);
    before.UnlockOneBackground();
    before.AddDailyTaskNewProgress(DailyTaskNewConditionType::WatchVideo);
    before.InitChallengeNewState({2026, 3, 10}, 910);
    before.SetChallengeNewState(910, 1);
    DataManager::SevenDayCheckInToday();
    // Pairs a key with a fact that holds only while its value is intact. 87 coins, for instance,
    // are the 80 at the start plus 7, so a balance that was reset fails the test.
    const std::map<std::string, std::function<bool(DataManager&)>> facts = {
        {"QV_COIN", [](DataManager& data) { return data.CoinNum() == 87; }},
        {"QV_EXPNEW", [](DataManager& data) { return data.Level() == 2; }},
        {"QV_BAG_BACKGROUND", [](DataManager& data) { return data.GetBagBackgroundsHasNew(); }},
        {"QV_DAILY_TASKNEW_2", [](DataManager& data) { return data.HasTaskNewFinishUnCalim(); }},
        {"QV_CHALLENGENEW_INFO_LIST", [](DataManager& data) { return data.GetChallengeNewDayState(910) == 1; }},
        {"QV_CHALLENGENEW_POINT_LIST", [](DataManager& data) { return data.GetChallengeNewPoint(2026, 3) == 1; }},
        {"QV_SEVENDAY_CHECKIN_TIME", [](DataManager&) { return DataManager::IsSevenDayTodayCheckIn(); }},
        {"ABTestCacheKey", [](DataManager& data) { return data.GetCurrencyCount(eCurrencyId::Brush) == 1; }},
    };
    // The first eight keys own no fact above, so damaging them must leave each fact standing. The
    // others follow and take their own fact with them.
    const std::vector<std::string> keys = {"QV_BAG_FRANE", "QV_FIRSTPLAYDATE", "QV_DAILYCHALLENGELIST",
        "QV_DAILYCHALLENGE_FIRST_DATE", "QV_CHALLENGENEW_MIN_PLAY_DATE", "QV_DAILY_TASK_IDS", "QV_PLAYED_PIC_PROGRESS",
        "QV_DAILY_APP_OPEN_TIME", "QV_COIN", "QV_EXPNEW", "QV_BAG_BACKGROUND", "QV_DAILY_TASKNEW_2",
        "QV_CHALLENGENEW_INFO_LIST", "QV_CHALLENGENEW_POINT_LIST", "QV_SEVENDAY_CHECKIN_TIME", "ABTestCacheKey"};

    // Damage is never repaired between the passes, so the set grows and the expected result covers
    // the keys damaged earlier too.
    std::set<std::string> damaged;
    for (const std::string& key : keys) {
        // The text mixes the separators of the different formats with a number that is too large,
        // and it also replaces values that were stored as numbers.
        Preferences::SetString(key, "[{\"s\":-,;9999999999999-13-45,x;");
        damaged.insert(key);
        Restart();
        DataManager& data = Start();
        for (const auto& [owner, holds] : facts)
            EXPECT_EQ(holds(data), !damaged.contains(owner)) << owner << " after damaging " << key;
        // Whatever is lost, a frame and a background must still be selected.
        EXPECT_TRUE(data.GetSelectedBagFrame() && data.GetSelectedBagBackground());
    }
}

} // namespace
