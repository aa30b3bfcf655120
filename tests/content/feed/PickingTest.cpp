/*
 * Checks how a batch of pictures is chosen. A quota table gives counts for four styles, PickBatch
 * fills them from a pool, and Mark and PickReport turn the reasons into text. Each pick carries
 * the number of the rule that took it, so a test can compare order and reason together. Candidates
 * are matched against a reference picture, or a null pointer when there is none.
 */
#include "content/feed/FeedSamples.h"
#include "content/feed/PickRun.h"
#include "content/feed/PickTraces.h"
#include "engine/core/Error.h"
#include "support/EngineTest.h"

using namespace Palwick;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Picking = EngineTest;
using Taken = std::vector<std::pair<int, int>>;

/// Each picture's id and the number of its rule.
Taken TakenBy(const std::vector<Pick>& picks)
{
    Taken taken;
    for (const Pick& pick : picks)
        taken.emplace_back(pick.level->ConfigId(), static_cast<int>(pick.rule));
    return taken;
}

LevelResData Reference()
{
    return MakeLevels({{99, 2, 3, 4, 5, "7,8"}})[0]->configData;
}

/// One picture for each rule, the less alike the weightier, so that only likeness can explain the order.
Levels OneForEachRule()
{
    return MakeLevels(
        {{8, 1, 0, 0, 0, "", 80}, {7, 3, 0, 0, 0, "1,7", 70}, {6, 4, 0, 0, 5, "", 60}, {5, 2, 0, 4, 5, "", 50},
            {4, 2, 3, 0, 5, "", 40}, {3, 2, 3, 4, 0, "", 30}, {2, 2, 0, 0, 0, "8", 20}, {1, 2, 3, 4, 5, "", 10}});
}

TEST_F(Picking, TheQuotaMovesAwayFromThePlayersStyleAsTheyScroll)
{
    const QuotaTable table;
    // Each row adds up to six. Style 3 holds three places at the first refresh and two later, and
    // by the fourth the freed place has gone to style 1.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {1, 1, 3, 1}}, {2, {1, 1, 2, 2}}, {3, {1, 1, 2, 2}}, {4, {2, 1, 2, 1}}, {9, {2, 1, 2, 1}}};
    for (const auto& [refreshTimes, counts] : cases)
        EXPECT_EQ(table.WithReference(3, refreshTimes).counts, counts) << refreshTimes;
    EXPECT_THAT(table.WithReference(7, 2).counts, ElementsAre(3, 1, 1, 1));
    EXPECT_THROW(QuotaTable(SettingTexts::PickQuotas{{2, {{6}}}}).WithoutReference(), Error);
}

TEST_F(Picking, WithoutAReferenceEachStyleGivesItsBestAndTheRestFillTheGap)
{
    const Levels pool = MakeLevels(
        {{.id = 1, .weight = 10, .retain = 35}, {.id = 2, .weight = 40, .retain = 35}, {.id = 3, .retain = 36},
            {.id = 4, .weight = 99}, {.id = 5, .t1 = 2}, {.id = 6, .t1 = 2, .retain = 1}, {.id = 7, .t1 = 3}});
    const Quota quota = QuotaTable().WithoutReference();
    // Retention ranks before weight: 3 leads with 36, then 2 beats 1 at 35 by weight 40 to 10. The
    // shares yield only five pictures, so rule 9 gives the sixth place to 4.
    EXPECT_EQ(TakenBy(PickBatch(pool, 6, quota, nullptr)), (Taken{{3, 5}, {2, 5}, {1, 5}, {6, 5}, {7, 5}, {4, 9}}));
    EXPECT_EQ(TakenBy(PickBatch(pool, 2, quota, nullptr)), (Taken{{3, 5}, {2, 5}}));
    EXPECT_EQ(PickBatch(pool, 20, quota, nullptr).size(), pool.size());
}

TEST_F(Picking, TheCascadeGoesFromTheClosestLikenessToOtherStyles)
{
    const LevelResData reference = Reference();
    const Taken all = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};
    // Only five pictures have the reference's style, so from the sixth on rules 6 to 8 must borrow
    // from styles whose own share is zero.
    for (int count = 0; count <= 8; ++count)
        EXPECT_EQ(TakenBy(PickBatch(OneForEachRule(), count, {{0, 8, 0, 0}}, &reference)),
            Taken(all.begin(), all.begin() + count));
}

TEST_F(Picking, AnotherStylesSharePrefersTheThemeThenAMainTag)
{
    const LevelResData reference = Reference();
    const Levels pool = MakeLevels({{1, 1, 0, 0, 0, "", 90}, {2, 1, 0, 0, 0, "8", 50}, {3, 1, 0, 0, 5, "", 10},
        {4, 1, 0, 0, 5, "", 5}, {5, 2}, {6, 3, 0, 0, 0, "", 99}, {7, 3, 0, 0, 0, "7"}});
    // Style 1 gives one picture for each rule, so 2 and 1 go ahead of 4, although 4 has the same
    // T4 as 3. Nothing has style 4, and 6 takes that place by its weight of 99.
    EXPECT_EQ(TakenBy(PickBatch(pool, 6, {{3, 1, 1, 1}}, &reference)),
        (Taken{{5, 5}, {3, 6}, {2, 7}, {1, 8}, {7, 7}, {6, 9}}));
}

TEST_F(Picking, TracesAndTheReportSayWhyEachPictureCame)
{
    const LevelResData reference = Reference();
    const Quota quota{{1, 2, 0, 1}};
    const auto picks = PickBatch(
        MakeLevels({{1, 2, 3, 4, 5, "", 9}, {2, 3, 0, 0, 5}, {3, 1, 0, 0, 0, "7,1"}, {4, 3}}), 4, quota, &reference);
    std::vector<std::string> traces;
    for (const Pick& pick : picks) {
        Mark(pick, traces.empty() ? PickSource::Seen : PickSource::Library);
        traces.push_back(pick.level->debugInfo);
    }
    EXPECT_THAT(traces, ElementsAre("翻-照片-算法1", "新-无照片-算法6", "新-描线-算法7", "新-全-算法0"));
    EXPECT_EQ(PickReport(picks, 3, quota, &reference),
        "刷新次数:3\n刷新需求:1,2,0,1\n记录关卡:2-3-4-5-[7,8]\n"
        "===== 匹配t1的关卡 ===== \n"
        "相同T1,T2,T3,T4 2-3-4-5-[]-9\n"
        "不同T1，同T4 3-0-0-5-[]-0\n"
        "===== 匹配非t1的关卡 ===== \n"
        "相同T1主标签匹配 T4留存高 1-0-0-0-[7,1]-0\n"
        "全局匹配 T4留存高 3-0-0-0-[]-0\n");
}

} // namespace
