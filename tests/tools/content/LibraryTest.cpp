/*
 * Checks how text recipes become pictures: rows are read into entries, drawn as SVG, and joined by
 * drawings kept as files. The fixture writes its input into a temporary folder, and ReadLibrary,
 * Motifs and LibraryPictures read it back from disk, so the files have to be written before the
 * call. The Library and Themes tests read the project's own assets/pictures instead, and hold it
 * to minimum counts, an order of compositions and a table of families.
 */
#include "compose/Library.h"

#include "compose/Motifs.h"
#include "compose/Tags.h"
#include "pipeline/PictureSets.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace ContentTool {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Recipes : public testing::Test {
protected:
    // Replaces all three files on each call, so one test can read many inputs. Each stream is a
    // temporary that closes at its semicolon, which puts the text on disk before ReadLibrary opens
    // it.
    std::vector<LibraryEntry> Read(const std::string& library, const std::string& challenge = "")
    {
        // The sole palette here, so a recipe that names another, such as loud, is refused.
        std::ofstream(m_folder / "palettes.txt") << "plain 1 2 3 4 5 6 7 8 ff0000 00ff00 0000ff ffff00 00ffff\n";
        std::ofstream(m_folder / "library.txt") << library;
        std::ofstream(m_folder / "challenge.txt") << challenge;
        return ReadLibrary(m_folder.Path());
    }

    // The motif defines the id a and refers to it both through url(#a) and through href, the two
    // forms that a prefix has to reach.
    Motifs OneMotif()
    {
        std::ofstream(m_folder / "icons.json")
            << R"json({"icons": {"fox": {"body": "<g id=\"a\" fill=\"url(#a)\"><use href=\"#a\"/></g>"}}})json";
        return Motifs(m_folder / "icons.json");
    }

    Testing::TemporaryFolder m_folder;
};

TEST_F(Recipes, BecomeTheColumnsOfThePictureLists)
{
    // The rows mix in a comment, a blank line, a CRLF ending, a trailing comment and a last line
    // without a newline, none of which may leak into a value. Entries of the library come before
    // those of the challenge.
    const auto entries = Read("# a comment\n\n"
                              "7 fox_glass glass plain 2 forest fox rose ^bird ~house +shipped +flat # and another\r\n"
                              "9 posy vase plain 5 flowers - pear\n",
        "1001 fox_night night plain 1 magic fox +gray");
    ASSERT_EQ(entries.size(), 3u);

    const LibraryEntry& glass = entries[0];
    EXPECT_EQ(glass.id, 7);
    EXPECT_EQ(glass.name, "fox_glass");
    // t1 holds the style and t4 the theme's number; the row spells out neither, only names that
    // lead to 4 and 3.
    EXPECT_EQ(glass.t1, 4);
    EXPECT_EQ(glass.t4, 3);
    EXPECT_EQ(glass.categories, Category::kMosaic | Category::kArt | Category::kAnimal);
    EXPECT_TRUE(glass.shipped && glass.programColor && !glass.grayColor && !glass.challenge);
    // A prefix sorts the words after the subject and is cut off: none for a prop, ^ for a flyer, ~
    // for scenery.
    EXPECT_THAT(glass.recipe.props, ElementsAre("rose"));
    EXPECT_THAT(glass.recipe.flyers, ElementsAre("bird"));
    EXPECT_THAT(glass.recipe.scenery, ElementsAre("house"));

    // A dash stands for no subject, which keeps pear a prop.
    EXPECT_EQ(entries[1].recipe.subject, "");
    EXPECT_THAT(entries[1].recipe.props, ElementsAre("pear"));
    // Weight falls from one row to the next, so the file's order decides.
    EXPECT_GT(glass.weight, entries[1].weight);

    EXPECT_TRUE(entries[2].challenge && entries[2].grayColor);
    // Both recipes have the fox as subject, hence the same last tag although their themes differ.
    EXPECT_THAT(entries[2].mainTags, ElementsAre(17, glass.mainTags.back()));
}

TEST_F(Recipes, AreRefusedWithTheirFileLineAndReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"2x b reef plain 1 sea", "\"2x\" is not a valid id"},
        {"2 ../b reef plain 1 sea", "\"../b\" is not a valid name"},
        {"2 b reef plain 6 sea", "\"6\" is not a valid detail"},
        {"2 b reef plain 1", "the theme is missing"},
        {"2 b cave plain 1 sea", "there is no composition \"cave\""},
        {"2 b reef loud 1 sea", "there is no palette \"loud\""},
        {"2 b reef plain 1 cars", "there is no theme \"cars\""},
        {"2 b reef plain 1 sea +big", "there is no mark \"+big\""},
        {"2 b reef plain 1 sea +flat +gray", "a picture cannot be both"},
        {"1 b reef plain 1 sea", "the id 1 is taken"},
        {"2 a reef plain 1 sea", "the name \"a\" is taken"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Read("1 a reef plain 1 sea", "\n" + refused.first); },
            ThrowsMessage<std::runtime_error>(HasSubstr("challenge.txt:2: " + refused.second)));
    }
}

TEST_F(Recipes, DrawTheSamePictureEveryTimeAndAnotherUnderAnotherName)
{
    const Motifs motifs = OneMotif();
    const auto entries =
        Read("1 a meadow plain 3 forest fox\n2 b meadow plain 3 forest fox\n3 c reef plain 1 sea yeti");
    EXPECT_EQ(entries[0].Svg(motifs), entries[0].Svg(motifs));
    EXPECT_NE(entries[0].Svg(motifs), entries[1].Svg(motifs));
    // Reading accepts the unknown yeti; it is refused only here, when the motifs are at hand.
    EXPECT_THAT([&] { entries[2].Svg(motifs); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"yeti\"")));
}

TEST_F(Recipes, KeepTheIdsOfEachMotifApart)
{
    EXPECT_EQ(OneMotif().Fragment("fox", "x-"), R"svg(<g id="x-a" fill="url(#x-a)"><use href="#x-a"/></g>)svg");
}

TEST(Library, FillsEveryTabEveryStyleAndAYearOfChallenges)
{
    auto pictures = ReadLibrary(Testing::SourceFolder() + "/assets/pictures");
    // Takes the challenges out and counts them in one step; 366 covers a leap year. The checks
    // below see only the other pictures.
    EXPECT_GE(std::erase_if(pictures, [](const LibraryEntry& entry) { return entry.challenge; }), 366u);
    EXPECT_GE(pictures.size(), 150u);
    EXPECT_EQ(std::ranges::count(pictures, true, &LibraryEntry::shipped), 12);
    // Each tab is one bit of the categories, so a picture with several bits counts for several
    // tabs.
    for (const unsigned tab : {1, 2, 4, 8, 16, 32, 64, 128, 256, 1024})
        EXPECT_GE(std::ranges::count_if(pictures, [&](const auto& entry) { return entry.categories & tab; }), 10)
            << tab;
    for (const int style : {1, 2, 3, 4})
        EXPECT_GE(std::ranges::count(pictures, style, &LibraryEntry::t1), 20) << style;

    // A set drops repeats and sorts, so the list below is alphabetical and fails if one of the
    // three kinds has no picture.
    std::set<std::string> colourings;
    for (const LibraryEntry& entry : pictures) {
        if (entry.programColor) colourings.insert(entry.categories & Category::kMosaic ? "flat mosaic" : "flat");
        if (entry.grayColor) colourings.insert("gray");
    }
    EXPECT_THAT(colourings, ElementsAre("flat", "flat mosaic", "gray"));
}

TEST(Library, HasNoNeighboursOfOneComposition)
{
    const auto pictures = ReadLibrary(Testing::SourceFolder() + "/assets/pictures");
    // Starts at 1 because each picture is compared with the one before it. Challenges stay in this
    // time, so the step from one list to the next is checked too.
    for (size_t i = 1; i < pictures.size(); ++i)
        EXPECT_NE(pictures[i].t3, pictures[i - 1].t3) << pictures[i].name;
}

TEST_F(Recipes, DrawingsOfOnesOwnFollowTheRecipesAndTakeNoIdTwice)
{
    const std::string house =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="2" height="4"/></svg>)";
    // An ofstream does not create folders, so this comes before the files inside it.
    std::filesystem::create_directory(m_folder / "drawings");
    std::ofstream(m_folder / "drawings/house.svg") << house;
    std::ofstream(m_folder / "drawings/drawings.txt") << "# name = id drawing style theme categories\n"
                                                         "my_house = 8 house 1 12 64 gray\n";
    // Called for the files it writes; LibraryPictures reads them again from the folder.
    Read("7 posy vase plain 5 flowers - pear\n");
    const Motifs motifs = OneMotif();
    const std::vector<Picture> pictures = LibraryPictures(m_folder.Path(), motifs);
    ASSERT_EQ(pictures.size(), 2u);
    const Picture& drawn = pictures[1];
    EXPECT_EQ(drawn.entry.id, 8);
    EXPECT_EQ(drawn.entry.name, "my_house");
    EXPECT_EQ(drawn.entry.t1, 1);
    EXPECT_EQ(drawn.entry.t2, ThemeNamed("homes").family) << "a line art house stands with the homes' recipes";
    EXPECT_EQ(drawn.entry.t4, 12);
    EXPECT_EQ(drawn.entry.categories, 64u);
    EXPECT_TRUE(drawn.entry.grayColor && !drawn.entry.shipped && !drawn.entry.challenge);
    EXPECT_LT(drawn.entry.weight, pictures[0].entry.weight);
    EXPECT_EQ(drawn.side, pictures[0].side) << "at the library's size";
    EXPECT_EQ(drawn.draw(), house);

    // The id 9 is free in both rows: the first fails because a recipe already has the name posy,
    // the second because of its theme.
    for (const auto& [line, reason] : {std::pair{"posy = 9 house 1 12 64\n", "is taken"},
             std::pair{"my_kite = 9 house 1 99 256\n", "there is no theme 99"}}) {
        std::ofstream(m_folder / "drawings/drawings.txt") << line;
        EXPECT_THAT([&] { LibraryPictures(m_folder.Path(), motifs); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("drawings.txt"), HasSubstr(reason))));
    }
}

// The pictures' page tells which family each theme belongs to, which a new picture's author cannot guess from its name.
TEST(Themes, ThePicturesPageGivesEveryThemeWithItsFamily)
{
    std::ifstream page(Testing::SourceFolder() + "/assets/pictures/README.md");
    std::string line;
    bool inTable = false;
    int given = 0;
    // Skips everything up to the table's heading, then takes rows until the first line that is not
    // one.
    while (std::getline(page, line) && (!inTable || line.starts_with("| "))) {
        if (!inTable) {
            // The second getline swallows the rule under the heading, and runs only once the
            // heading has matched.
            inTable = line == "| family | themes |" && std::getline(page, line);
            continue;
        }
        // | 2 nature | 7 insects, 8 flowers, 14 landscape, 15 winter |
        SCOPED_TRACE(line);
        std::istringstream row(line.substr(1));
        int family = 0, number = 0;
        std::string familyName, bar, name;
        row >> family >> familyName >> bar;
        // Ends at the closing bar, which cannot be read as a number.
        while (row >> number >> name) {
            if (name.ends_with(',')) name.pop_back();
            EXPECT_EQ(ThemeNumbered(number).name, name);
            EXPECT_EQ(ThemeNumbered(number).family, family);
            ++given;
        }
    }
    ASSERT_TRUE(inTable) << "the table of families";
    int themes = 0;
    // Counts up from 1 until a number is unknown, whether that shows as an exception or as a theme
    // without a positive number.
    try {
        while (ThemeNumbered(themes + 1).number > 0)
            ++themes;
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(given, themes) << "every theme, numbered from 1, is in the table once";
}

} // namespace
} // namespace ContentTool
