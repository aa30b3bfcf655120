/*
 * Plays a game, quits, spoils the stored files and starts again, to check that the game still runs
 * and that the finished picture and its regions are kept. The first suite keeps the preferences
 * valid JSON but gives each entry a wrong value, once per row of its table. The other tests cut
 * files in half or swap them for other JSON, and compare the result with starts on an undamaged
 * copy of the data folder. Files are changed just between a Quit and the next Launch.
 */
#include "drive/WayHome.h"
#include "engine/storage/Files.h"
#include "player/DataManager.h"
#include "support/ColouringTest.h"

#include <fmt/format.h>

#include <climits>
#include <filesystem>

using namespace Palwick;

namespace {

struct Damage {
    const char* name;
    int number;
    const char* text;
};

// The numbers are the two ends of int and -1, so code that adds to, negates or indexes with a
// stored value meets its worst cases. Split at commas, the second text gives empty items as well
// as numbers.
constexpr Damage kDamages[] = {
    {"Largest", INT_MAX, "2147483647,2147483647,2147483647"},
    {"Smallest", INT_MIN, "-2147483648,-1,,"},
    {"Nonsense", -1, "{\"a\":[;,|\n9999-99-99"},
};

class DamagedPreferencesTest : public Testing::ColouringTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferencesTest, TheGameStartsAndPlaysWithEveryValueWrong)
{
    Play("home \n open plain \n paint all");
    Drive::FindWayHome(Driver());
    const std::string path = Files::DataPath("preferences.json");
    Quit();

    // The keys come from what the game itself has just saved, so a preference added later is
    // damaged too without a change here. Integers take the row's number and all other kinds its
    // text.
    const Json sound = Json::Parse(Files::Read(path).value()).value();
    Json damaged = sound;
    for (const auto& [key, value] : sound.Entries())
        damaged.Set(key, value.IsInteger() ? Json(GetParam().number) : Json(GetParam().text));
    Files::Write(path, damaged.Text());

    Launch();
    Play("home");
    for (const char* tab : {"ButtonChallenge", "ButtonMyWorks", "ButtonLibrary"}) {
        Drive::FindWayHome(Driver());
        Driver().Tap(tab);
    }
    Drive::FindWayHome(Driver());
    Play("open plain_house \n paint all");
    Drive::FindWayHome(Driver());
    EXPECT_TRUE(PictureNamed("plain_house").completed);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedPreferencesTest, testing::ValuesIn(kDamages), [](const auto& damage) { return damage.param.name; });

using HalfWrittenFilesTest = Testing::ColouringTest;

TEST_F(HalfWrittenFilesTest, TheGameGoesOnFromTheLastGoodCopies)
{
    Play("home \n open plain \n paint all");
    Drive::FindWayHome(Driver());
    const int regions = ColoredCount("plain");
    const std::vector<std::string> paths = {
        Files::DataPath("preferences.json"), Files::DataPath("ZP_SaveFiles/game_manager_new_zp.json")};
    Quit();
    // The copy is taken after Quit and before the cut, so it holds the same progress as the
    // damaged folder.
    const std::string sound = m_options.dataFolder + "-sound";
    std::filesystem::copy(m_options.dataFolder, sound, std::filesystem::copy_options::recursive);
    for (const std::string& path : paths) {
        const std::string whole = Files::Read(path).value();
        // A file of 101 bytes keeps its first 50, which leaves the outermost brace open, so it no
        // longer parses.
        Files::Write(path, whole.substr(0, whole.size() / 2));
    }

    Launch();
    Play("home");
    EXPECT_TRUE(PictureNamed("plain").completed);
    EXPECT_EQ(ColoredCount("plain"), regions);
    EXPECT_FALSE(Sees("CommonPopup")) << "nothing was lost";
    const int coins = DataManager::S().CoinNum();
    Quit();

    m_options.dataFolder = sound;
    Launch();
    Play("home");
    EXPECT_EQ(coins, DataManager::S().CoinNum()) << "as many as an undamaged start gives";
}

struct Wiping {
    const char* file;
    const char* text;
};

// Each but the first parses, but holds none of what the game writes.
constexpr Wiping kWipings[] = {
    {"nothing", nullptr},
    {"preferences.json", "{}"},
    {"ZP_SaveFiles/game_manager_new_zp.json", "{}"},
    {"ZP_SaveFiles/game_manager_new_zp.json", R"({"levels":"x"})"},
    {"ZP_SaveFiles/game_manager_new_zp.json", R"({"levels":[{"key":1}]})"},
};

TEST_F(HalfWrittenFilesTest, AFileWipedToOtherJsonGivesWayToItsGoodCopyWhichItNeverReplaces)
{
    Play("home \n open plain \n paint all");
    Drive::FindWayHome(Driver());
    const int regions = ColoredCount("plain");
    Quit();
    const std::string sound = m_options.dataFolder + "-sound";
    std::filesystem::copy(m_options.dataFolder, sound, std::filesystem::copy_options::recursive);

    // Those of two undamaged starts.
    std::vector<int> coins;
    for (const auto& [file, text] : kWipings) {
        SCOPED_TRACE(fmt::format("{} {}", file, text ? text : ""));
        std::filesystem::remove_all(m_options.dataFolder);
        std::filesystem::copy(sound, m_options.dataFolder, std::filesystem::copy_options::recursive);
        // Twice: the start after the first must not have kept the wiped file as the good copy.
        for (size_t start = 0; start < 2; ++start) {
            if (text) Files::Write(m_options.dataFolder + "/" + file, text);
            Launch();
            Play("home");
            EXPECT_TRUE(PictureNamed("plain").completed);
            EXPECT_EQ(ColoredCount("plain"), regions);
            // The row without a text comes first and fills coins with one count per start. The
            // later rows compare start 0 with coins[0] and start 1 with coins[1]; if another row
            // came first, at() would throw.
            if (!text) coins.push_back(DataManager::S().CoinNum());
            EXPECT_EQ(DataManager::S().CoinNum(), coins.at(start));
            Play("wait 6");
            Quit();
        }
    }
}

} // namespace
