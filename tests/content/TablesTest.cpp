/*
 * Checks how the picture list, the tuning tables, the hash list and the trophy look turn raw
 * values into typed ones. Parsed and Entry build the smallest input, and each expectation pairs a
 * damaged or borderline value with the default, skip or wrap it must lead to.
 */
#include "content/art/TrophyLook.h"
#include "content/catalogue/LevelList.h"
#include "content/level/LevelInfo.h"
#include "content/tables/TuningTables.h"
#include "content/updates/HashList.h"
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

Json Parsed(std::string_view text)
{
    // Broken JSON in a test throws here instead of passing for an empty table.
    return Json::Parse(text).value();
}

LevelResData Entry(const std::string& key, Json value)
{
    LevelResData entry;
    entry.SetConfigData(Json::MakeObject({{key, std::move(value)}}));
    return entry;
}

TEST(PictureList, MembersOfTheWrongKindOrRangeTakeTheirDefaults)
{
    EXPECT_TRUE(Entry("vaild", 1).IsVaild());
    EXPECT_FALSE(Entry("vaild", 2).IsVaild());
    EXPECT_FALSE(Entry("vaild", "1").IsVaild());
    // Zero, negative numbers and text are dropped one by one, and the rest of the list survives. A
    // bare number in place of the string gives no tags at all.
    EXPECT_THAT(Entry("mainTag", "3,0,-2,x,7").MainTag(), ElementsAre(3, 7));
    EXPECT_THAT(Entry("mainTag", 5).MainTag(), IsEmpty());
    EXPECT_EQ(Entry("lineMin", -3).LineMin(), 4.5f);
    EXPECT_EQ(Entry("lineMin", 2.25).LineMin(), 2.25f);
    EXPECT_EQ(Entry("maxScale", 8).MaxScale(), 10);

    // Each pair sits on one side of a step: 2 starts at 150 regions, 3 at 400 and 4 at 600.
    for (const auto& [regions, difficulty] : {std::pair{149, 1}, {150, 2}, {399, 2}, {400, 3}, {599, 3}, {600, 4}})
        EXPECT_EQ(Entry("allRegionCount", regions).Difficulty(), difficulty);
}

TEST(PictureList, CategoriesAreBinaryDigits)
{
    // The digits may come as text or as a number, so 1010 is 10 either way. Nineteen ones make
    // 524287, 32 ones fill the whole int and read as -1, and a 33rd digit or one other than 0 and
    // 1 gives 0.
    const std::pair<Json, int> cases[] = {{"1010", 10}, {1010, 10}, {nullptr, 0}, {std::string(19, '1'), 524287},
        {std::string(32, '1'), -1}, {std::string(33, '1'), 0}, {"102", 0}, {-1, 0}};
    for (const auto& [written, value] : cases)
        EXPECT_EQ(Entry("showCategory", written).LevelShowCategory(), value) << written.Text();

    using enum CategoryType;
    // 1026 is 1024 + 2, which gives the two types; the bit at 1 << 20 belongs to none and is
    // ignored.
    EXPECT_THAT(CategoryTypeMethod::GetValueTypes(1026 | 1 << 20), ElementsAre(Animal, Mosaic));
    EXPECT_FALSE(CategoryTypeMethod::ValueHasType(-1, None));
    EXPECT_FALSE(CategoryTypeMethod::IsType(1 << 19));
    EXPECT_LT(CategoryTypeMethod::GetTypeOrder(Places), CategoryTypeMethod::GetTypeOrder(Character));
}

// A missing name, an element that is no object, and a slash, backslash or null character in a name
// each cost the element its place in All(). The repeated ID 6 loses to the first.
TEST(PictureList, ABadElementIsSkippedAndKeepsItsPlaceInTheOrder)
{
    constexpr std::string_view kText = R"([{"ID":1}, [5, 6], {"ID":2,"pictureUniqueName":"../x"},
        {"ID":3,"pictureUniqueName":"a/b"}, {"ID":4,"pictureUniqueName":"a\\b"}, {"ID":5,"pictureUniqueName":"a\u0000"},
        {"ID":6,"pictureUniqueName":"thé 1.2"}, {"ID":6,"pictureUniqueName":"again"}])";
    const LevelList list = LevelList::Read(kText, LevelType::Level).value();
    ASSERT_EQ(list.All().size(), 1u);
    EXPECT_EQ(list.FindById(6), list.FindByName("thé 1.2"));
    // Counted from 0 over the skipped elements too.
    EXPECT_EQ(list.All()[0]->excelOrder, 6);
}

TEST(TuningTables, RowsAreReadTolerantly)
{
    // This table spells its key valid, unlike the picture list's vaild, so the second row does not
    // count.
    EXPECT_THAT(ReadLevelAdData(Parsed(R"([{"configID":1,"info":2,"group":3,"valid":1},{"configID":4,"vaild":1}])")),
        ElementsAre(LevelAdDataInfo{1, 2, 3}));
    EXPECT_THAT(ReadABTestNames(Parsed(R"([{"ID":1,"Varnu":"a","x":""},{"ID":2,"Varnu":"b","x":3}])")),
        ElementsAre(Pair("Varnu", ElementsAre("a", "b")), Pair("x", IsEmpty())));
    EXPECT_THAT(ReadConfigIds(Parsed(R"([{"configID":12.9},{}])")), ElementsAre(12, 0));
    // The first price for an id stays, whereas in the hash list below the last line wins.
    EXPECT_THAT(
        ReadSpecialLevels(Parsed(R"([{"configID":1,"price":5},{"configID":1,"price":6}])")), ElementsAre(Pair(1, 5)));
    EXPECT_THAT(ReadT4Retain(Parsed(R"({"t4":1})")), IsEmpty());
}

TEST(HashList, OnlyLinesOfTwoFieldsCount)
{
    // Only the newline ends a line, so the carriage return stays in e's value.
    EXPECT_THAT(ParseHashList("a,1\nb\nc,1,2\n,3\nd,\n\ne,4\r\na,5"), ElementsAre(Pair("a", "5"), Pair("e", "4\r")));
}

// The expected looks fit (count - 1) divided by the second argument, then split into digits. For
// 600 that is 599 / 5 = 119: 119 % 4 = 3, and 119 / 4 = 29 gives 9 and 2. One more starts again,
// with the same look as a count below 1.
TEST(TrophyLook, TurnsLikeAnOdometer)
{
    EXPECT_EQ(TrophyLook::Of(7, 7, 3, 7), (TrophyLook{0, 0, 0}));
    EXPECT_EQ(TrophyLook::Of(22, 7, 3, 7), (TrophyLook{0, 1, 0}));
    EXPECT_EQ(TrophyLook::Of(26, 5, 4, 3), (TrophyLook{1, 1, 0}));
    EXPECT_EQ(TrophyLook::Of(600, 5, 4, 3), (TrophyLook{3, 9, 2}));
    EXPECT_EQ(TrophyLook::Of(601, 5, 4, 3), TrophyLook::Of(-40, 5, 4, 3));
}

} // namespace
} // namespace Palwick
