/*
 * Checks the random ordering of feed batches and category tabs by outcome. Each arrangement is run
 * 400 times on the same input, and the set of distinct orders is compared with the orders the
 * rules allow. An exact set thus proves both that nothing forbidden turns up and that each allowed
 * order does.
 */
#include "content/feed/Arrangement.h"

#include "content/feed/FeedSamples.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <set>

using namespace Palwick;
using namespace Testing;
using testing::UnorderedElementsAreArray;

namespace {

using Ids = std::vector<int>;
using Outcomes = std::set<Ids>;

class Arrangement : public EngineTest {
protected:
    /// Every order that many tries give.
    Outcomes OutcomesOf(const Levels& levels, const std::function<void(Levels&)>& arrange)
    {
        Outcomes outcomes;
        for (int attempt = 0; attempt < 400; ++attempt) {
            // Each try starts from the same order; only the list is copied, and the pictures in it
            // are shared.
            Levels arranged = levels;
            arrange(arranged);
            outcomes.insert(IdsOf(arranged));
        }
        return outcomes;
    }

    Outcomes Batches(const Levels& batch, int userStyle)
    {
        return OutcomesOf(batch, [&](Levels& levels) { ArrangeRefreshLevels(levels, userStyle, m_random); });
    }

    Outcomes WithSpecials(int batchSize, const std::vector<FeedSample>& samples)
    {
        const Levels specials = MakeLevels(samples);
        return OutcomesOf(NumberedLevels(batchSize), [&](Levels& batch) {
            // The returned list must name just the specials that really stand in the batch, in
            // their order there.
            const Levels placed = TryReplaceNormalLevels(batch, specials, m_random);
            EXPECT_EQ(placed, SplitSpecials(batch, IsSpecial).special);
        });
    }

    Outcomes Tabs(const std::vector<FeedSample>& samples)
    {
        return OutcomesOf(
            MakeLevels(samples), [&](Levels& tab) { ArrangeTypeSpecialLevels(tab, IsSpecial, m_random); });
    }

    // Ids 90 to 99 are the specials in these tests.
    static bool IsSpecial(const LevelInfo& level) { return level.ConfigId() / 10 == 9; }

    // A fixed seed makes runs repeatable, and since the generator is carried from try to try, the
    // tries still differ.
    Random m_random{7};
};

TEST_F(Arrangement, ABatchOpensWithThePlayersBestPickAndAlternatesStyles)
{
    const Levels batch = MakeLevels({{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 4}});
    // Picture 2 gets the lowest value, and it is the one that has to open the batch.
    for (const LevelInfoPtr& level : batch)
        level->pickCardFunc = level->ConfigId() == 2 ? 1 : 5;

    const Outcomes outcomes = Batches(batch, 1);
    EXPECT_GT(outcomes.size(), 10u);
    for (const Ids& ids : outcomes) {
        EXPECT_THAT(ids, UnorderedElementsAreArray(IdRange(1, 6)));
        EXPECT_EQ(ids[0], 2);
        // Ids 1 to 3 are the pictures of style 1, so two neighbours of at most 3 would be two of
        // one style.
        for (size_t i = 1; i < ids.size(); ++i)
            EXPECT_FALSE(ids[i - 1] <= 3 && ids[i] <= 3) << testing::PrintToString(ids);
    }
    // With a single style alternation is impossible, and only the opening pick is fixed. In the
    // next case two of style 1 and one of style 2 can alternate only with 4 in the middle.
    EXPECT_EQ(Batches({batch[0], batch[1], batch[2]}, 1), (Outcomes{{2, 1, 3}, {2, 3, 1}}));
    EXPECT_EQ(Batches({batch[3], batch[0], batch[1]}, 0), (Outcomes{{1, 4, 2}, {2, 4, 1}}));
}

TEST_F(Arrangement, SpecialsTakeTheThirdAndSixthPlaces)
{
    EXPECT_EQ(WithSpecials(6, {}), (Outcomes{IdRange(1, 6)}));
    // A batch of four has no sixth place, so the special takes the third or is left out.
    EXPECT_EQ(WithSpecials(4, {{90}}), (Outcomes{{1, 2, 90, 4}, {1, 2, 3, 4}}));

    Outcomes expected = {{1, 2, 90, 4, 5, 6}, {1, 2, 3, 4, 5, 90}, {1, 2, 91, 4, 5, 6}, {1, 2, 3, 4, 5, 91}};
    EXPECT_EQ(WithSpecials(6, {{90}, {91}}), expected) << "two of one theme never share a batch";
    expected.insert({{1, 2, 90, 4, 5, 91}, {1, 2, 91, 4, 5, 90}});
    // With different t4 values both may be placed together. Picture 2 shares t4 with 91 and does
    // not stand in its way.
    EXPECT_EQ(WithSpecials(6, {{90}, {.id = 91, .t4 = 2}}), expected);
}

TEST_F(Arrangement, ACategoryAlternatesThemesAndSpreadsItsSpecials)
{
    const auto of = [](int id, int retain) { return FeedSample{.id = id, .t4 = id / 10, .retain = retain}; };
    EXPECT_EQ(Tabs({{91}, of(11, 30), of(12, 30), of(13, 30), of(21, 50), of(31, 50), {92}}),
        (Outcomes{{31, 91, 11, 21, 92, 12, 13}, {31, 91, 11, 21, 12, 92, 13}}));
    // 11 opens through its higher retain, 21 parts 31 from 32, and 33 and 34 follow each other
    // because no other theme is left.
    EXPECT_EQ(
        Tabs({of(11, 9), of(21, 0), of(31, 0), of(32, 0), of(33, 0), of(34, 0)}), (Outcomes{{11, 31, 21, 32, 33, 34}}));
    EXPECT_EQ(Tabs({{93}, {91}, {92}}), (Outcomes{{93, 91, 92}}));
    // An ordinary picture comes before the specials, even when it is last in the input.
    EXPECT_EQ(Tabs({{93}, {91}, {1}}), (Outcomes{{1, 93, 91}}));
    EXPECT_EQ(Tabs({}), (Outcomes{Ids()}));
}

} // namespace
