/*
 * Checks rules of the library and the level bar as plain functions, with no screen or game
 * running. Three of the four tests walk a table of cases and print the description of one that
 * fails; the last calls its function directly.
 */
#include "content/level/LevelInfo.h"
#include "engine/core/Json.h"
#include "player/state/ExperienceTable.h"
#include "ui/home/LevelBar.h"
#include "ui/library/categories/CategoryRules.h"
#include "ui/library/cell/LevelMarks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Palwick {
namespace {

std::vector<LevelInfoPtr> PicturesOfCategories(const std::vector<int>& values)
{
    std::vector<LevelInfoPtr> levels;
    for (const int value : values) {
        Json entry = Json::MakeObject();
        // The flags are stored as a string of binary digits: 8 + 64 becomes "1001000".
        entry.Set("showCategory", fmt::format("{:b}", value));
        levels.push_back(std::make_shared<LevelInfo>());
        levels.back()->configData.SetConfigData(entry);
    }
    return levels;
}

TEST(CategoryRules, ACategoryGetsATabWhenItIsBothUsedAndAllowed)
{
    using enum CategoryType;
    // 524287 has its nineteen lowest bits set, so that picture has each flag of the first case and
    // the allowed list alone decides. In the second case 4 is allowed but unused and 64 is used
    // but not allowed, which leaves the tabs for 2 and 8.
    const struct {
        const char* what;
        std::vector<int> pictures;
        std::vector<int> allowed;
        std::vector<CategoryType> tabs;
    } cases[] = {
        {"in the tabs' own order", {524287}, {1, 1024, 2, 64}, {Places, Mosaic, Animal, Character}},
        {"gathered over all pictures", {2, 8 + 64, 2}, {2, 4, 8}, {Flower, Animal}},
        {"only single flags are allowed", {524287}, {3, 0, 524287}, {}},
        {"pictures of no category", {0, 0}, {1, 2}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ShownCategories(PicturesOfCategories(each.pictures), each.allowed), each.tabs) << each.what;
}

TEST(CategoryRules, TheStripScrollsToShowTheNeighboursOfTheChosenTab)
{
    // Tabs are 100 wide and the view 500, so ten tabs leave 500 to scroll. Choosing tab 5 from the
    // left end must bring in tab 6, which ends at 700: (700 - 500) / 500 = 0.4. Going left to tab
    // 5 must bring in tab 3, which starts at 300: 300 / 500 = 0.6.
    const struct {
        const char* what;
        int tabs;
        float position;
        int previous;
        int chosen;
        float target;
    } cases[] = {
        {"all in view", 10, 0, 0, 3, 0},
        {"the next is cut off", 10, 0, 0, 5, 0.4f},
        {"the last", 10, 0.5f, 7, 9, 1},
        {"rightwards, with the second before it out of view", 10, 1, 0, 6, 0.8f},
        {"leftwards", 10, 1, 9, 5, 0.6f},
        {"the first category", 10, 0.5f, 4, 1, -0.001f},
        {"the only category", 2, 0, 0, 1, 1},
        {"a strip that fits", 5, 0, 0, 3, 0},
    };
    for (const auto& each : cases) {
        StripGeometry strip{.viewWidth = 500, .position = each.position};
        for (int tab = 0; tab < each.tabs; ++tab, strip.contentWidth += 100)
            strip.tabs.push_back({strip.contentWidth, strip.contentWidth + 100});
        EXPECT_FLOAT_EQ(StripScrollTarget(strip, each.previous, each.chosen), each.target) << each.what;
    }
}

TEST(LevelMarks, FollowFromHowThePictureStands)
{
    // Completed wins over begun and locked, while being begun, paid for or a challenge each rules
    // out new.
    const struct {
        const char* what;
        LevelStanding level;
        bool isInMyWorks;
        LevelMarks marks;
    } cases[] = {
        {"new", {.isNewToday = true}, false, {.isNew = true}},
        {"new, but begun", {.isPlaying = true, .isNewToday = true}, false, {.played = true}},
        {"new, but paid for", {.isRewarded = true, .isNewToday = true}, false, {}},
        {"a challenge is never new", {.isChallenge = true, .isNewToday = true}, false, {}},
        {"locked", {.isSpecial = true}, false, {.locked = true}},
        {"unlocked", {.isSpecial = true, .isUnlocked = true}, false, {.unlocked = true}},
        {"completed", {.isCompleted = true, .isPlaying = true, .isSpecial = true}, false, {.completed = true}},
        {"in my works", {.isPlaying = true, .isSpecial = true, .isUnlocked = true}, true, {.played = true}},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(MarksFor(each.level, each.isInMyWorks) == each.marks) << each.what;
}

TEST(LevelBar, IsFullWhereThereIsNothingLeftToGain)
{
    // (125 - 100) / (200 - 100) = 0.25. At the highest level, or with -1 as the upper bound, the
    // share is 1 and no quotient.
    EXPECT_FLOAT_EQ(ExperienceShare(3, 125, 100, 200), 0.25f);
    EXPECT_FLOAT_EQ(ExperienceShare(kMaxLevel, 100, 100, 200), 1);
    EXPECT_FLOAT_EQ(ExperienceShare(3, 100, 100, -1), 1);
}

} // namespace
} // namespace Palwick
