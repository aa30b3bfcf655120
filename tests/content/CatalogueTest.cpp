/*
 * Tests the catalogue of pictures: the records it keeps in preferences, the lists it derives from
 * them, and the refresh that replaces its tables from the mirror. Refresh collects every answer in
 * m_answers, so a test can see both the result and whether an answer came twice. Picture loads the
 * shipped lists on first use, which is why records are written to the preferences before it and
 * pointers are taken before a refresh. The later cases work with game time, withdrawing the
 * version list to make a refresh slow or hopeless.
 */
#include "content/ContentTest.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public Testing::ContentTest {
protected:
    void Refresh(float timeout)
    {
        // Answers are appended and never cleared, so RunUntilAnswers takes the total for the whole
        // test, not the number since the last call.
        LevelManager::S().RefreshServerDatas(timeout, {this, [this](bool isReady) { m_answers.push_back(isReady); }});
    }

    bool RunUntilAnswers(size_t count)
    {
        return RunUntil([&] { return m_answers.size() >= count; }, 120);
    }

    std::vector<bool> m_answers;
};

TEST_F(CatalogueTest, RecordsSurviveARestartAndDamagedItemsAreDropped)
{
    // Of these items only 12-3 and 14-2 are kept: "x" is no pair, 7-1-2 has a part too many, and
    // the second 12 loses to the first. One more hint for 14 makes 14-3, and 1-1 is appended.
    Preferences::SetString("QV_USEHINTRECORDS", "12-3,x,7-1-2,14-2,12-9");
    Preferences::SetString("QV_COMPLETEDLEVEL", "x,2,0");
    EXPECT_TRUE(Picture("plain_house")->completed);
    LevelManager& catalogue = LevelManager::S();
    // The second 1 adds nothing, and 777 is no picture of the catalogue, so it isn't recorded as
    // completed.
    for (const int id : {1, 1, 1001, 777})
        catalogue.LevelComplete(id);
    catalogue.TrySetCheckInFirstOpen();
    catalogue.DeleteCompletedLevel(2);
    // Picture 2 loses its completion, but the challenge picture 1001 keeps it, as the stored
    // "1,1001" shows below.
    catalogue.DeleteCompletedLevel(1001);
    // Unlike the completed list, the reward list accepts the unknown 777. The repeated 1 is only
    // logged.
    for (const int id : {1, 777, 1})
        catalogue.LevelGetReward(id);
    catalogue.AddUseHintRecord(14, 1);
    catalogue.AddUseHintRecord(1, 1);
    EXPECT_TRUE(Logged("Level Get Reward twice!"));

    Restart();
    EXPECT_EQ(Preferences::GetString("QV_COMPLETEDLEVEL"), "1,1001");
    EXPECT_EQ(Preferences::GetString("QV_GOTREWARDLEVEL"), "1,777");
    EXPECT_EQ(Preferences::GetString("QV_USEHINTRECORDS"), "12-3,14-3,1-1");
    EXPECT_EQ(Preferences::GetInt("QV_CHECKIN_FIRST_OPEN"), 1);
    EXPECT_TRUE(Picture("plain")->gotReward);
    EXPECT_TRUE(Picture("challenge_1")->completed);
    EXPECT_FALSE(Picture("plain_house")->completed);
}

TEST_F(CatalogueTest, WorksInProgressAreSortedByPlayTimeThenId)
{
    // One coloured region is enough to make a picture a work in progress.
    for (const char* name : {"challenge_1", "plain_house", "plain", "gray"})
        Picture(name)->SaveData().coloredRegions.Add(0);
    // "plain" has the lowest id, yet its play time puts it last. The other two tie at no play time
    // and are ordered by id, 2 before 1001. "gray" is completed and drops out.
    Picture("plain")->SaveData().playTime = 5;
    LevelManager::S().LevelComplete(Picture("gray")->ConfigId());
    EXPECT_THAT(LevelManager::S().GetMyWorksPlayingLevelInfo(),
        ElementsAre(Picture("plain_house"), Picture("challenge_1"), Picture("plain")));
}

TEST_F(CatalogueTest, TheChallengeRunsThroughItsListFromItsFirstDay)
{
    const LevelInfoPtr first = Picture("challenge_1");
    const auto onDay = [](int offset) {
        const Date day = DataManager::S().ChallengeNewMinPlayDate().AddDays(offset);
        return LevelManager::S().GetChallengeNewLevelInfoByDay(day.year, day.month, day.day);
    };
    EXPECT_EQ(onDay(-1), nullptr);
    EXPECT_EQ(onDay(0), first);
    // Offsets count from 0, so the 40 pictures cover the offsets 0 to 39. The days on either side
    // give no picture instead of wrapping round.
    EXPECT_EQ(onDay(39), Picture("challenge_40"));
    EXPECT_EQ(onDay(40), nullptr);
}

TEST_F(CatalogueTest, AnOpenedPictureCountsOnceEverAndOnceADay)
{
    LevelManager& catalogue = LevelManager::S();
    for (const char* name : {"gray", "plain", "gray"})
        catalogue.AddEnterLibraryLevelIds(Picture(name));
    // Only the daily list is emptied. Opening "plain" again then puts it on the new day's list,
    // while the lasting list already has it and stays "4,1".
    catalogue.ResetDailyEnterLibraryLevelIds();
    catalogue.AddEnterLibraryLevelIds(Picture("plain"));
    catalogue.AddEnterChallengeLevelIds(Picture("challenge_1"));

    EXPECT_EQ(Preferences::GetString("QV_ENTER_LIBRARY_IDS"), "4,1");
    EXPECT_EQ(Preferences::GetString("QV_DAILY_ENTER_LIBRARY_IDS"), "1");
    EXPECT_EQ(Preferences::GetInt("QV_CHALLENGENEW_TODAY_ENTER"), 1);
}

TEST_F(CatalogueTest, AResetFlagWipesOnlyUnfinishedPictures)
{
    AddController();
    for (const char* name : {"plain", "plain_house"})
        Picture(name)->SaveData().coloredRegions.Add(0);
    // Both pictures carry the reset flag in the table below, but this one is finished, so its
    // coloured region has to survive.
    LevelManager::S().LevelComplete(2);
    Publish("update_configs", {{"LevelData.json", R"([{"ID":1,"pictureUniqueName":"plain","reset":1},
        {"ID":2,"pictureUniqueName":"plain_house","reset":1}])"}});
    Refresh(100);
    ASSERT_TRUE(RunUntilAnswers(1));

    int announcements = 0;
    EventSystem::S().Register(eGameMessage::MyWorksScreenRefreshAllData, this, [&] { ++announcements; });
    LevelManager::S().ResetLevels();
    // The first call uses up the flags, so the second wipes nothing and sends no further
    // announcement.
    LevelManager::S().ResetLevels();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Picture("plain")->SaveData().coloredRegions.Count(), 0);
    EXPECT_EQ(Picture("plain_house")->SaveData().coloredRegions.Count(), 1);
}

TEST_F(CatalogueTest, ARefreshKeepsSurvivorsAndABadTableStopsNothingElse)
{
    const LevelInfoPtr plain = Picture("plain");
    const LevelInfoPtr program = Picture("program");
    // The three other tables are broken in different ways: one is cut off in mid-record, one isn't
    // valid text and one is a number instead of a list. None of them may keep the level table from
    // being taken or turn the answer into a failure.
    Publish("update_configs",
        {{"LevelData.json",
             R"([{"ID":90,"pictureUniqueName":"new"}, {"ID":3,"pictureUniqueName":"program","weight":44},
                 {"ID":1,"pictureUniqueName":"plain"}])"},
            {"ChallengeData.json", R"([{"ID":1003,"pictureUniqueName":"cut_off"}, {"ID":)"}, {"T4Retain.json", "\xff{"},
            {"LevelAdData.json", "7"}});
    Refresh(100);
    ASSERT_TRUE(RunUntilAnswers(1));

    EXPECT_THAT(m_answers, ElementsAre(true));
    // Survivors keep their objects, which callers may be holding, and their old order, with new
    // pictures added behind them. Picture 2 is missing from the table and is gone.
    EXPECT_THAT(LevelManager::S().AllLevelInfos(), ElementsAre(plain, program, Picture("new")));
    EXPECT_EQ(program->configData.Weight(), 44);
    // Unlike the list above, this follows the downloaded table, counting from 1: "program" is its
    // second row.
    EXPECT_EQ(program->excelOrder, 2);
    EXPECT_EQ(LevelManager::S().GetLevelInfoByConfigID(2), nullptr);
    // Index 2 is the place in the shipped list, counted from 0. Had the readable start of the
    // cut-off table been taken, 1003 would stand first.
    EXPECT_EQ(LevelManager::S().GetGetChallengeNewLevelInfoIndex(1003), 2);
    EXPECT_THAT(Records(2007), ElementsAre(R"({"GetLevelResSuccessed":"1"})"));
}

TEST_F(CatalogueTest, ARefreshHandsTheFeedItsTablesAndAMissingOneStaysAsItWas)
{
    Picture("plain");
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    // The bundle below brings no table for this, so the exclusion of 2 must outlast the refresh.
    // That is why GetAllLevels holds only "plain" at the end.
    feed.SetLevelNoPick({2});
    Publish("update_configs",
        {{"LevelData.json",
             R"([{"ID":1,"vaild":1,"pictureUniqueName":"plain"}, {"ID":2,"vaild":1,"pictureUniqueName":"b"}])"},
            {"LevelVideoUnlockData.json", R"([{"configID":1,"price":70}])"},
            {"LevelABTestRecommendData.json", R"([{"ID":1,"Varnu":"b"}])"}});
    Refresh(100);
    ASSERT_TRUE(RunUntilAnswers(1));
    LevelManager::S().PrepareCardFillData();

    int price = 0;
    EXPECT_TRUE(feed.IsInitLibrary());
    EXPECT_TRUE(feed.IsSpecialLevel(Picture("plain"), price));
    EXPECT_EQ(price, 70);
    // The table names the picture "b", and the feed turns that into its id.
    EXPECT_THAT(feed.GetRecommendLevelList(), ElementsAre(2));
    EXPECT_THAT(feed.GetAllLevels(), ElementsAre(Picture("plain")));
}

TEST_F(CatalogueTest, TheTimeOutOfAnAnsweredRefreshDoesNotFailTheNextOne)
{
    Refresh(60);
    ASSERT_TRUE(RunUntilAnswers(1));
    // Brings the clock to 59, just before the first refresh would have timed out at about 60. The
    // second one ends after 61, so a time-out left over from the first would strike while it is
    // still running.
    RunFor(59 - static_cast<float>(Time::Game()));

    // The next one takes three seconds, since its hash list has to be given up on first.
    Withdraw("versions.txt");
    Refresh(60);
    ASSERT_TRUE(RunUntilAnswers(2));
    EXPECT_GT(Time::Game(), 61);
    EXPECT_THAT(m_answers, ElementsAre(true, true));
}

TEST_F(CatalogueTest, ACallerThatWasDroppedLeavesNoTimeOutBehind)
{
    Withdraw("versions.txt");
    Refresh(0.5f);
    // The dropped caller must get no answer, and its half-second limit must not fail the refresh
    // that follows.
    LevelManager::S().ClearCardDataPrepareOverCallback();
    Refresh(60);
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_THAT(m_answers, ElementsAre(true));
}

TEST_F(CatalogueTest, TheTimeOutAnswersOnce)
{
    Withdraw("versions.txt");
    Refresh(1);
    RunFor(1.1f);
    EXPECT_THAT(m_answers, ElementsAre(false));
    // The refresh goes on after its time-out and still writes its record. The caller was already
    // told false, so that late end must not give a second answer.
    ASSERT_TRUE(RunUntil([&] { return !Records(2007).empty(); }));
    RunFor(1);
    EXPECT_THAT(m_answers, ElementsAre(false));
}

TEST_F(CatalogueTest, AskingAgainAtEveryFailureIsPacedByTheTimeOutAndQuiet)
{
    std::filesystem::remove_all(MirrorRoot());
    const LevelInfoPtr plain = Picture("plain");
    std::vector<double> answered;
    std::function<void(bool)> askAgain = [&](bool) {
        answered.push_back(Time::Game());
        // Asks again from within the answer, so a refresh has to be ready for a new caller while
        // it is still answering the last one.
        LevelManager::S().RefreshServerDatas(120, {this, askAgain});
    };
    Tick();
    // Drops the messages of the launch, so that only those of the five rounds are judged below.
    m_log.clear();
    askAgain(false);
    RunFor(500);

    // The call made by hand is the first entry, and the time-outs near 120, 240, 360 and 480 add
    // four. The next would come at 600, after the run has ended.
    ASSERT_EQ(answered.size(), 5);
    for (size_t round = 1; round < answered.size(); ++round)
        EXPECT_NEAR(answered[round] - answered[round - 1], 120, 0.1) << round;
    // A missing list says nothing; a missing bundle is told of once, however often it is asked for.
    EXPECT_THAT(m_log,
        testing::Each(
            testing::Field(&Engine::LogEntry::message, testing::HasSubstr("others that fail so are not told of"))));
    EXPECT_LE(m_log.size(), 1u);
    // Five rounds leave each of these records only once.
    EXPECT_THAT(Records(2022), ElementsAre(R"({"colorData":"version:0"})", R"({"colorData":"level:0"})"));
    EXPECT_EQ(Picture("plain"), plain);
}

} // namespace
} // namespace Palwick
