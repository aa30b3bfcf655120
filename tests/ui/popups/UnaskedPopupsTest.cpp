/*
 * Checks, for each entry of a table, that a pop-up which the game opens by itself waits while the
 * coin shop is open and shows once that is closed. The entry gives the state to prepare, the
 * script that makes the pop-up due and the name to look for.
 */
#include "player/DataManager.h"
#include "support/GameTest.h"

using namespace Palwick;

namespace {

/// A pop-up that the game opens by itself while the player has the coin shop open.
struct Unasked {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    /// Once the library is up.
    std::function<void()> prepare;
    const char* comes;
    const char* popup;
};

class UnaskedPopupsTest : public Testing::GameTest, public testing::WithParamInterface<Unasked> {};

const Unasked kUnasked[] = {
    {"TheDailyGoalsOnALongReturnFromTheBackground",
        [] { DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem); }, "background 90 \n wait 3",
        "DailyTaskPopup"},
    {"TheWelcomeBack", [] { DataManager::totalWinCount.Add(); }, "background 40 \n wait 3", "PausePopup"},
};

TEST_P(UnaskedPopupsTest, WaitsForTheDialogThatThePlayerOpenedAndThenShows)
{
    const Unasked& kind = GetParam();
    Play("home");
    kind.prepare();
    Play("tap TopCoinItem \n wait 1");
    ASSERT_TRUE(Sees("CoinShopPopup"));

    Play(kind.comes);
    EXPECT_TRUE(Sees("CoinShopPopup"));
    EXPECT_FALSE(Sees(kind.popup)) << "over the dialog that the player opened";
    Play("back \n wait 2");
    EXPECT_TRUE(Sees(kind.popup)) << "it still shows";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnaskedPopupsTest, testing::ValuesIn(kUnasked),
    [](const testing::TestParamInfo<Unasked>& info) { return info.param.name; });

} // namespace
