/*
 * Builds the older calendar and challenge widgets directly under the home screen and checks what
 * they show. Show names each node Older, the path by which its texts and parts are found, and
 * returns the component for the test to feed. The last test also follows the card's taps to the
 * screens they open.
 */
#include "content/catalogue/LevelManager.h"
#include "daily/older/ChallengeMonthListItem.h"
#include "daily/older/ChallengeTodayItem.h"
#include "daily/older/CheckInCountDayCell.h"
#include "daily/older/CheckInDayCell.h"
#include "support/ColouringTest.h"
#include "ui/home/MainScreen.h"
#include "ui/kit/Kit.h"

using namespace Palwick;

namespace {

/// The catalogue has no pictures of the older list.
class LibraryTodayItem : public ChallengeTodayItem {
public:
    LibraryTodayItem() : ChallengeTodayItem(false) {}

    LevelInfoPtr picture;

private:
    // The card takes its picture from here, so a test can change the answer between two refreshes.
    // An empty field stands for a day without a picture.
    LevelInfoPtr TodaysPicture() const override { return picture; }
};

class OlderWidgetsTest : public Testing::ColouringTest {
protected:
    template <class T>
    T& Show()
    {
        // The home screen must be there first, because the new node becomes its child.
        Play("home");
        Node& node = Make<T>().Named("Older").At(Anchor::Center).BuildIn(MainScreen::Current()->GetNode());
        Tick();
        return node.Get<T>();
    }
};

TEST_F(OlderWidgetsTest, ACheckInDayLooksAsItsPlaceInTheMonthDemands)
{
    const struct {
        int day;
        bool isChecked;
        bool hasFrame;
        bool hasBackground;
    } cases[] = {{9, false, true, false}, {10, false, false, true}, {10, true, true, false}, {11, false, false, true}};
    auto& cell = Show<CheckInDayCell>();
    // One cell takes the cases in turn, so SetData must also undo the look of the case before.
    // Today is the 10th, and the count, day - 8, is hidden when it is 1.
    for (const auto& [day, isChecked, hasFrame, hasBackground] : cases) {
        cell.SetData(day, ConstData::eCurrencyId::Hint, day - 8, isChecked);
        Tick();
        EXPECT_EQ(TextAt("Older/TextDay"), fmt::format("{:02}", day));
        EXPECT_EQ(Sees("Older/TextCount"), day > 9);
        EXPECT_EQ(Sees("Older/Frame"), hasFrame) << day;
        EXPECT_EQ(Sees("Older/Background"), hasBackground) << day;
    }
    cell.SetData(0, ConstData::eCurrencyId::None, 0, false);
    EXPECT_FALSE(Sees("Older/TextDay"));
}

TEST_F(OlderWidgetsTest, AMilestoneAndAMonthShowWhatTheyAreGiven)
{
    Show<CheckInCountDayCell>().SetData(7, ConstData::eCurrencyId::Coin, 30, true);
    Show<ChallengeMonthListItem>().textTitle->SetText("March");
    Tick();
    EXPECT_EQ(TextAt("Older/TextDay") + TextAt("Older/TextReward") + TextAt("Older/TextTitle"), "7 days+ 30March");
    EXPECT_TRUE(Sees("Older/Checked") && !Sees("Older/ImageBg"));
}

TEST_F(OlderWidgetsTest, TodaysCardOpensItsPictureOrOnceFinishedLeadsToTheChallenge)
{
    auto& card = Show<LibraryTodayItem>();
    card.RefreshTodayInfo();
    Play("wait 0.2\ntap Older");
    EXPECT_EQ(TextAt("TextTodayDate"), "2026.03.10");
    EXPECT_FALSE(Sees("ImageButton"));

    card.picture = LevelManager::S().AllLevelInfos().front();
    card.picture->completed = true;
    card.RefreshTodayInfo();
    Play("wait 0.2");
    EXPECT_EQ(TextAt("ImageButton"), "Go");
    Play("tap Older\nuntil Calendar\nwait 1");
    // No refresh follows: the tap itself looks at the picture's state, so the card opens the game
    // although it was last drawn as finished.
    card.picture->completed = false;
    Play("tap Older\nuntil GameScreen");
}

} // namespace
