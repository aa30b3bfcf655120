/*
 * Drives the game through its screens, or calls the analytics classes directly, and then compares
 * the calls that reached the platform side. Some tests restart the game between two plays, so that
 * what was stored, and not what was in memory, decides the result. Others set stored values first,
 * to show how old or damaged records are read.
 */
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "drive/WayHome.h"
#include "engine/storage/Preferences.h"
#include "platform/services/KelGamePlugin.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/analytics/StatisticsManager.h"
#include "player/analytics/TAData.h"
#include "support/GameTest.h"

using namespace Palwick;
using testing::ElementsAre;

namespace {

class AnalyticsTest : public Testing::GameTest {
protected:
    /// The objects of the statistics records with that number.
    std::vector<Json> Records(int number) const
    {
        // The record is JSON within JSON: the third argument is a text whose "colorData" is itself
        // a text holding the object, hence the two parses.
        std::vector<Json> records;
        for (const Json::Array& call : Calls("onEvent"))
            if (call[0] == number)
                records.push_back(*Json::Parse(*(*Json::Parse(*call[2].AsString()))["colorData"].AsString()));
        return records;
    }
};

TEST_F(AnalyticsTest, ANewInstallLogsInOnceAndUploadsItsVariant)
{
    // With an empty account id the login has to wait for OnAccountIdChanged. The second id arrives
    // after the login and must not cause another one, not even after the restart.
    SetAnswer("getAccountId", "");
    Play("home\nwait 2");
    DataManager::S().GetPlayer().LoadAccountId();
    KelGamePlugin::OnAccountIdChanged("player-7");
    KelGamePlugin::OnAccountIdChanged("player-8");
    Restart();
    Play("home\nwait 2");

    EXPECT_THAT(CallTexts("login"), ElementsAre(R"(["player-7"])"));
    EXPECT_THAT(Calls("userSetOnce"), ElementsAre(ElementsAre(Json(R"({"ab_version":"Brush+B-hints and brush"})"))));
    EXPECT_THAT(Calls("track"), testing::Each(ElementsAre(Json("app_launch"), Json(R"({"is_first_launch":true})"))));
    EXPECT_EQ(CallCount("track"), 2);
    EXPECT_EQ(Player::total_login.Get(), 2);
}

TEST_F(AnalyticsTest, AnInstallFromBeforeAnalyticsNeverSends)
{
    Preferences::SetString("Public_Task_LastVersion", "1.0.0");
    Play("home\nwait 2");
    // Without the key the second run looks like a new install, so silence after the restart shows
    // that the first run's decision was kept.
    Preferences::DeleteKey("Public_Task_LastVersion");
    Restart();
    Play("home");
    TAData::Event::coin_change("", 1);
    for (const char* method : {"login", "track", "setSuperProperties", "userSet", "userSetOnce"})
        EXPECT_EQ(CallCount(method), 0) << method;
}

TEST_F(AnalyticsTest, ChangedPropertiesGoOutAtGrowingIntervalsAndAtOnceOnANewDay)
{
    TAData analytics;
    std::vector<int> uploads;
    // One pass stands for one second. The property changes in each pass, so there is always
    // something waiting, and the interval alone decides when it is sent.
    for (int second = 1; second <= 910; ++second) {
        if (second == 905) analytics.OnNewDay();
        analytics.Users().Set("ab_info", second);
        analytics.OnUpdateTime();
        if (CallCount("userSet") > std::ssize(uploads)) uploads.push_back(second);
    }
    // The gaps are 120, 180, 300 and 300 passes. The upload at 905 comes from OnNewDay, which does
    // not wait for the interval.
    EXPECT_THAT(uploads, ElementsAre(1, 121, 301, 601, 901, 905));
    // An upload carries the latest value alone; those set in passes 2 to 120 were overwritten.
    EXPECT_EQ(Calls("userSet")[1][0], R"({"ab_info":121})");
    EXPECT_EQ(CallCount("userSetOnce"), 0);
}

TEST_F(AnalyticsTest, APicturePlayedToItsEndIsNumberedAndTimedInUnixSeconds)
{
    // Nine hours ahead of UTC. A local time sent by mistake would be 32400 seconds off, far beyond
    // the tolerance of 120 below.
    Calendar::S().SetTimeZone("JST-9");
    const double began = Calendar::UnixNow();
    Play("home\nopen plain\npaint 1\ntap GameScreen/ButtonBack\nhome\nopen plain\npaint all\nwait 1");
    Drive::FindWayHome(Driver());

    std::vector<std::string> events;
    for (const Json::Array& call : Calls("track"))
        events.push_back(*call[0].AsString() + *call[1].AsString());
    EXPECT_THAT(events,
        testing::IsSupersetOf({R"(game_start{"stage_id":1})", R"(game_finish{"stage_id":1,"is_clear":false})",
            R"(game_start{"stage_id":2})", R"(game_finish{"stage_id":2,"is_clear":true})",
            R"(level_end{"use_bucket_count":0})"}));
    // Two pictures were started but one was cleared, and the stage counts the cleared one.
    EXPECT_EQ(Calls("setSuperProperties").back()[0], R"({"stage":1})");
    for (const char* time : {"startTime", "endTime"})
        EXPECT_NEAR(std::stod(*Records(2023).back()[time].AsString()), began, 120) << time;
}

TEST_F(AnalyticsTest, CategoryTapsAreCountedInOrderAndJunkIsDropped)
{
    // "bad" has no count and "flower_x" has one that is no number, so both disappear when the list
    // is next written.
    Preferences::SetString("QV_PLAYER_category_count", "animal_3,bad,flower_x,all_1");
    Player::ClickCategory("food");
    Player::ClickCategory("animal");
    EXPECT_EQ(Player::GetClickCategoryCount(), "animal_4,all_1,food_1");
}

TEST_F(AnalyticsTest, AVisitIsReportedWithItsRankAndTheThemesOnceADay)
{
    // The valid, distinct ids are 905 and 909, so the level entered next is the third, and its
    // index is "3".
    Preferences::SetString("QV_STATISTICS_ENTER_LEVEL_IDS", "905,x,-3,905,909");
    Play("home");
    const LevelInfoPtr level = LevelManager::S().AllLevelInfos().front();
    // This level was never started, so its record must hold zeros and not the values of some
    // earlier visit.
    StatisticsManager::S().EndLevel(std::make_shared<LevelInfo>());
    StatisticsManager::S().StartLevel(level);
    LevelManager::S().LevelComplete(level->ConfigId());
    StatisticsManager::S().EndLevel(level);
    // The repeated 10 March adds no record: three calls lead to two.
    for (const char* day : {"2026-03-10", "2026-03-10", "2026-03-11"}) {
        Calendar::S().Set({*Date::Parse(day), 13});
        StatisticsManager::CompleteLevel();
    }

    const std::vector<Json> visits = Records(2023);
    ASSERT_EQ(visits.size(), 2U);
    EXPECT_EQ(
        visits[0].Text(), R"({"id":"0","index":"0","startTime":"0","endTime":"0","usedTime":"0","progress":"0.000"})");
    EXPECT_EQ(visits[1]["index"], "3");
    EXPECT_EQ(visits[1]["progress"], "1.000");
    ASSERT_EQ(Records(2027).size(), 2U);
    EXPECT_EQ(Records(2027)[0]["strT4Ids"], std::to_string(level->configData.T4()));
}

} // namespace
