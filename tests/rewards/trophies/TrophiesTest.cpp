/*
 * Checks that trophies differ from level to level, turn black above the player's level, and are
 * listed in order in their room. StartAtLevel gives the player the experience of a level, and
 * Build puts one trophy on the screen, which is refreshed for level after level. The helpers then
 * read back what is visible: graphics, shades and the texts of the rows.
 */
#include "content/art/ResMgr.h"
#include "drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "player/DataManager.h"
#include "rewards/trophies/TrophyItem.h"
#include "rewards/trophies/TrophyLevelItem.h"
#include "support/RewardTest.h"
#include "ui/kit/Theme.h"
#include "ui/popups/UIManager.h"
#include "ui/widgets/effects/ShadeColor.h"

#include <set>

namespace Palwick {
namespace {

class TrophiesTest : public Testing::RewardTest {
protected:
    void StartAtLevel(int level)
    {
        Play("home");
        StartWith({{"QV_EXPNEW", DataManager::S().GetLevelExpNew(level)}});
    }

    template <class Trophy>
    static Trophy& Build()
    {
        // The type depends on the template parameter, so the compiler needs the word template
        // before Get.
        return Make<Trophy>().Size(100).BuildIn(UIManager::S().GetNode()).template Get<Trophy>();
    }

    /// The layers and the stars that show, without any plaque behind them.
    static std::vector<Graphic*> PiecesOf(const Component& trophy)
    {
        auto pieces = trophy.GetNode().FindAllInTree<Graphic>();
        // Graphics that are not running are left out, and so is anything in Ink, the colour of the
        // plaque.
        std::erase_if(
            pieces, [](const Graphic* piece) { return !piece->IsRunning() || piece->GetColor() == Colors::Ink; });
        return pieces;
    }

    static Color ShadeOf(const TrophyLevelItem& trophy, std::string_view layer)
    {
        // Reads the lower colour of the gradient. The layer must exist, as the result of FindChild
        // is used unchecked.
        return trophy.GetNode().FindChild(layer)->Get<ShadeColor>().BottomColor();
    }

    /// The rows that show, from the top.
    static std::vector<std::string> RoomRows()
    {
        // Sorted by falling height, which puts the topmost row first whatever the order in the
        // tree.
        std::map<float, std::string, std::greater<>> rows;
        for (const Drive::VisibleNode& sight : Drive::VisibleNodes())
            if (sight.node->Name() == "TextLevel") rows[sight.shown.Center().y] = sight.node->Get<Text>().GetText();
        std::vector<std::string> texts;
        for (const auto& [y, text] : rows)
            texts.push_back(text);
        return texts;
    }
};

TEST_F(TrophiesTest, EveryLevelHasATrophyOfItsOwn)
{
    // At the highest level no trophy is locked. Locked ones are black and would look alike.
    StartAtLevel(kMaxLevel);
    auto& trophy = Build<TrophyLevelItem>();
    std::set<std::tuple<const Texture*, size_t, float, float, float, float>> looks;
    for (int level = 1; level <= kMaxLevel; ++level) {
        trophy.RefreshTrophy(level);
        const auto pieces = PiecesOf(trophy);
        for (Graphic* piece : pieces)
            ASSERT_TRUE(piece->GetNode().Get<Image>().GetTexture()) << level;
        const Color base = ShadeOf(trophy, "ImageBase");
        const Color material = ShadeOf(trophy, "ImageCenter");
        // A look is the first texture, the number of pieces and two channels each of two shades.
        // The set drops duplicates, so two equal levels would make it smaller than kMaxLevel.
        looks.emplace(pieces[0]->GetNode().Get<Image>().GetTexture().Get(), pieces.size(), base.r, base.g, material.r,
            material.g);
    }
    EXPECT_EQ(looks.size(), kMaxLevel);
}

TEST_F(TrophiesTest, ALevelNotYetReachedIsBlack)
{
    StartAtLevel(9);
    auto& trophy = Build<TrophyLevelItem>();
    trophy.RefreshTrophy(9);
    EXPECT_EQ(ShadeOf(trophy, "ImageBase"), ResMgr::S().LoadTrophyLevelRes(9).baseColor.bottom);
    // Three layers and four stars. The locked trophy below keeps its layers and loses its stars.
    EXPECT_EQ(PiecesOf(trophy).size(), 3 + 4);
    trophy.RefreshTrophy(10);
    EXPECT_EQ(ShadeOf(trophy, "ImageBase"), kBlack);
    EXPECT_EQ(ShadeOf(trophy, "ImageCenter"), kBlack);
    EXPECT_EQ(PiecesOf(trophy).size(), 3);

    auto& classic = Build<TrophyItem>();
    const auto isBlack = [](const Graphic* piece) { return piece->GetColor() == kBlack; };
    classic.RefreshTrophy(9);
    // The classic trophy shows six pieces here, and it is coloured piece by piece rather than by
    // shades.
    EXPECT_EQ(PiecesOf(classic).size(), 4 + 2);
    EXPECT_TRUE(std::ranges::none_of(PiecesOf(classic), isBlack));
    classic.RefreshTrophy(10);
    EXPECT_TRUE(std::ranges::all_of(PiecesOf(classic), isBlack));
}

TEST_F(TrophiesTest, TheRoomOpensAtThePlayersLevelAndScrolls)
{
    StartAtLevel(700);
    Play("tap LibraryScreen/LevelBar \n wait 0.5");
    EXPECT_THAT(RoomRows(), testing::ElementsAre("Level.700", "Level.699", "Level.698", "Level.697"));
    Play("drag 320 350 320 850 0.3 \n wait 1");
    // Compared as text, which follows the numbers as long as they have equally many digits:
    // "Level.703" is greater than "Level.701".
    EXPECT_GT(RoomRows().front(), "Level.701");
}

} // namespace
} // namespace Palwick
