/*
 * Presses the home screen's snap items and looks for the sub-screen or pop-up that each leads to,
 * then presses two of them with a picture open, when they must do nothing.
 */
#include "ui/home/SnapItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/Views.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

class SnapItemsTest : public Testing::GameTest {
protected:
    template <class Item>
    void Press()
    {
        // The click handler is called directly, without a touch, so neither the item's place nor
        // an input block plays a part.
        Box().With<Item>().BuildIn(UIManager::S().GetNode()).template Get<Button>().clicked();
        Play("wait 0.6");
    }
};

TEST_F(SnapItemsTest, EachOpensItsFeature)
{
    Play("home");
    Press<SnapChallengeItem>();
    EXPECT_TRUE(Sees("ChallengeNewSubScreen"));
    Press<SnapTaskItem>();
    EXPECT_TRUE(Sees("DailyTaskPopup"));
    Press<SnapSignItem>();
    EXPECT_TRUE(Sees("SevenDayCheckInPopup"));
}

TEST_F(SnapItemsTest, NoneActsWhileAPictureIsOpen)
{
    Play("home \n open plain");
    Press<SnapTaskItem>();
    Press<SnapSignItem>();
    EXPECT_FALSE(Sees("DailyTaskPopup") || Sees("SevenDayCheckInPopup"));
}

} // namespace
} // namespace Palwick
