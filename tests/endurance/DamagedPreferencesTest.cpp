#include "drive/WayHome.h"
#include "engine/storage/Files.h"
#include "support/ColouringTest.h"

#include <climits>

using namespace Palwick;

namespace {

struct Damage {
    const char* name;
    int number;
    const char* text;
};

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

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedPreferencesTest, testing::ValuesIn(kDamages), [](const auto& damage) { return damage.param.name; });

} // namespace
