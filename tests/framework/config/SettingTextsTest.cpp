/*
 * Reads the small text formats of the settings, and the tables of ad rules built on them, from
 * texts written in the tests. The formats differ in how they take bad input: a list of categories
 * drops the entry, a quota or fill policy is refused as a whole, and a table drops the row and
 * keeps the rest.
 */
#include "framework/config/AdRuleTables.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

using testing::ElementsAre;
using testing::Pair;

const SettingTexts::AdTypesByCode kCodes{{"p", AdType::Interstitial}, {"q", AdType::RewardedVideo}};

TEST(SettingTextsTest, CategoriesKeepDuplicatesAndDropStrangers)
{
    // Both 2s stay. The value 524288 is dropped although it is a power of two, as 2 and 512 are.
    EXPECT_THAT(SettingTexts::Categories("2,3,abc,2,512,-1,524288"), ElementsAre(2, 2, 512));
    EXPECT_THAT(SettingTexts::Categories(""), testing::IsEmpty());
}

TEST(SettingTextsTest, OneBrokenRuleSpoilsAllQuotas)
{
    // Ends with the separator, so the empty second text below leaves an empty rule, which is
    // refused like the others.
    const std::string first = "1:[1,0],[0,1],[1,1],[2,3]_";
    // The keys 1 and 5 need not follow each other, and a pair may hold one zero. Refused below are
    // a key of 0, a repeated key, the pair [0,0], any number of pairs but four, and a third rule
    // where 2 is passed.
    EXPECT_THAT(SettingTexts::Quotas(first + "5:[1,1],[1,1],[1,1],[1,1]", 2).value().at(1).at(3), ElementsAre(2, 3));
    for (const char* second : {"", "0:[1,1],[1,1],[1,1],[1,1]", "1:[1,1],[1,1],[1,1],[1,1]",
             "2:[0,0],[1,1],[1,1],[1,1]", "2:[1,1],[1,1],[1,1]", "2:[1,1],[1,1],[1,1],[1,1],[1,1]",
             "2:[1],[1,1],[1,1],[1,1]", "2:][1,1],[1,1],[1,1],[1,1]", "2:[1,1],[1,1],[1,1],[1,1",
             "2:[1,x],[1,1],[1,1],[1,1]", "2:[1,1],[1,1],[1,1],[1,1]_3:[1,1],[1,1],[1,1],[1,1]"})
        EXPECT_FALSE(SettingTexts::Quotas(first + second, 2)) << second;
}

TEST(SettingTextsTest, FillPolicies)
{
    // Cells and intervals alternate. In p:1 the 1 is the grade and the required number defaults to
    // 1; in q:2:3 the grade is 2 and the number 3. An empty cell is allowed.
    const AdFillPolicy policy = SettingTexts::FillPolicy("[p:1,q:2:3]-5-[]", kCodes).value();
    EXPECT_THAT(policy.policyIntervals, ElementsAre(5));
    ASSERT_EQ(policy.sortedAdPolicieCells.size(), 2);
    const AdFillPolicyCell& cell = policy.sortedAdPolicieCells[0];
    EXPECT_THAT(cell.sortedAdTypes, ElementsAre(AdType::Interstitial, AdType::RewardedVideo));
    EXPECT_THAT(cell.sortedAdGrades, ElementsAre(AdGrade::Hight, AdGrade::Middle));
    EXPECT_THAT(cell.adRequireNums, ElementsAre(Pair(AdType::Interstitial, 1), Pair(AdType::RewardedVideo, 3)));
    EXPECT_THAT(policy.sortedAdPolicieCells[1].sortedAdTypes, testing::IsEmpty());

    for (const char* text : {"", "[", "[z:1]", "[p]", "[p:x]", "[p:1:2:3]", "[p:1]-x-[q:1]"})
        EXPECT_FALSE(SettingTexts::FillPolicy(text, kCodes)) << text;
}

using AdRuleTablesTest = Testing::EngineTest;

TEST_F(AdRuleTablesTest, UnusableRowsAreLoggedAndTheRestAreRead)
{
    // The first AdType row supplies the codes "fs" and "p" that later tables use. Of two rows with
    // the same AdId the later one wins, so level 4 ends as 9.
    std::map<std::string_view, std::string> texts{
        {"AdType", R"([{"AdShortType":"fs","Ad2CTtype":"p","AdEnumName":"Interstitial"},{"AdEnumName":"Blimp"}])"},
        {"AdS3Switch", R"({"not":"an array"})"},
        {"AdS3OpenLevel", R"([{"AdId":4,"AdAndroidConfig":1},7,{"AdId":4,"AdAndroidConfig":9}])"},
        {"AdS3FillPolicy", R"([{"Name":"bad","AdAndroidConfig":"[z:1]"},{"Name":"good","AdAndroidConfig":"[p:1]"}])"},
        {"AdS3TokensFill", R"([{"AdShortType":"zz"},{"AdShortType":"fs","AdName":"a","Country":"DE"}])"}};
    // For a name that is not in the map, operator[] inserts an empty text, so the reader meets
    // empty tables too.
    const AdRuleTables tables = AdRuleTables::Read([&](std::string_view name) { return texts[name]; });

    EXPECT_THAT(tables.switches, testing::IsEmpty());
    EXPECT_THAT(tables.openLevels, ElementsAre(Pair(4, 9)));
    EXPECT_THAT(tables.fillPolicies, ElementsAre(testing::Key("good")));
    EXPECT_THAT(tables.tokenFills, ElementsAre(testing::Key("fill_fs_a_DE")));
    EXPECT_EQ(m_log.size(), 4);
}

} // namespace
} // namespace Zeltor
