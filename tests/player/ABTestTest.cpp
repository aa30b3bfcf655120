/*
 * Checks how an experiment entry is picked by build, country and date, and how the drawn variant
 * then stays with an install. The entry tests pass JSON and dates straight in and need no running
 * game. The others start the game and read back the version string and whether the brush is there.
 */
#include "player/experiments/ABTestManager.h"
#include "support/GameTest.h"

using namespace Palwick;

namespace {

using ABTestTest = Testing::GameTest;

const Json kConfig = *Json::Parse(R"([
    {"index": 1, "buildVersion": 7, "expired": "2026-03-10", "boundary": {"country": ["DE"]}, "value": [{}]},
    {"index": 2, "buildVersion": 7, "expired": "2027-01-01", "boundary": {"country": ["fr", "DE"]}, "value": [{}]},
    {"index": 3, "buildVersion": 8, "expired": "2027-01-01", "boundary": {"country": ["*"]}, "value": [{}]},
    {"index": 4, "buildVersion": 9, "expired": "soon", "boundary": {"country": ["DE"]}, "value": [{}]}
])");

TEST(ABTestEntryTest, TheFirstEntryForTheBuildTheCountryAndTheDayIsTaken)
{
    // A result without an index reads as 0, which here means that no entry matched.
    const auto index = [](int build, const char* country, int day) {
        return ABTestManager::FindEntry(kConfig, build, country, {2026, 3, day})["index"].AsInteger().value_or(0);
    };
    EXPECT_EQ(index(7, "DE", 9), 1);
    // Entry 1 no longer counts on its expiry date itself, so entry 2 takes over.
    EXPECT_EQ(index(7, "DE", 10), 2);
    // The case of a country matters: "fr" in entry 2 does not match "FR".
    EXPECT_EQ(index(7, "FR", 9), 0);
    EXPECT_EQ(index(8, "ZZ", 9), 3);
    EXPECT_EQ(index(9, "DE", 9), 0);
}

TEST(ABTestEntryTest, AWindowMayBeCountedFromTheDayOfAssignment)
{
    const Json entry =
        *Json::Parse(R"({"timeType": 1, "start": "0", "over": "13", "expired": "2027-01-01", "index": 5})");
    const ABTestCacheData record = ABTestCacheData::For(entry, {}, 2, {2026, 3, 10});
    EXPECT_EQ(record.IndexKey, "5.2");
    EXPECT_FALSE(record.IsValid({2026, 3, 9}));
    // 10 March plus the 13 days of "over" is 23 March, which is still inside the window.
    EXPECT_TRUE(record.IsValid({2026, 3, 23}));
    EXPECT_FALSE(record.IsValid({2026, 3, 24}));
}

TEST_F(ABTestTest, EveryInstallGetsTheBrushAndIsDrawnOnlyOnce)
{
    SetSetting("country", "NZ");
    Play("home");
    EXPECT_TRUE(ABTestManager::HasBrush());
    EXPECT_EQ(ABTestManager::GetABTestVersionOfABKey("Other"), "A");
    EXPECT_THAT(ABTestManager::abVersion.Get(), testing::EndsWith(".1.2"));

    ABTestManager::DeleteABTestCacheData();
    // Assigning again after the record is gone must not draw a second time, so the brush stays
    // away.
    ABTestManager::AssignABTestVersion();
    EXPECT_FALSE(ABTestManager::HasBrush());
}

TEST_F(ABTestTest, ATestBuildWaitsForTheTestersChoice)
{
    SwitchOn("test");
    Play("until ABTestChoosePart/Dropdown\nwait 8\ntap Dropdown\ntap Option1\nwait 0.5");
    EXPECT_EQ(TextAt("Dropdown"), "B-hints and brush");
    Play("tap Dropdown\ntap Option0\nwait 0.5\ntap ButtonChoose\nhome");
    EXPECT_FALSE(ABTestManager::HasBrush());
    EXPECT_THAT(ABTestManager::abVersion.Get(), testing::EndsWith(".1.1"));
}

} // namespace
