/*
 * Plays the challenge screen through scripted taps and clock changes, then reads its texts and
 * nodes. A picture gathers crowns as it is opened, coloured and finished, and these show on its
 * calendar day and move the month towards a trophy. Two tests reach behind the screen as well: one
 * writes late days straight into DataManager, the other deletes the saved records between two
 * launches.
 */
#include "content/catalogue/LevelManager.h"
#include "daily/reminders/RynPush.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "support/ColouringTest.h"
#include "ui/popups/UIManager.h"

#include <filesystem>

using namespace Palwick;

namespace {

class ChallengeScreenTest : public Testing::ColouringTest {
protected:
    // The tests count on this being the first day of the challenge: on the calendar 15 December
    // ignores a tap and 16 December answers.
    ChallengeScreenTest() { m_start = "2026-12-16 12:00"; }

    void OpenOn(const std::string& day) { Play("home\nclock " + day + " 12:00\nwait 2\ntap ButtonChallenge\nwait 1"); }
    // Opening a picture earns a crown at once, and the pop-up for it must be closed before the
    // script can go on colouring.
    void Start() { Play("tap ButtonStartPlay\nuntil ChallengeNewGetCrownPopup\nwait 0.5\ntap ButtonOk\nwait 0.5"); }
};

TEST_F(ChallengeScreenTest, TheArrowsStopAtTheFirstAndTheCurrentMonthAndOnlyDaysWithAPictureAnswer)
{
    OpenOn("2027-01-05");
    EXPECT_FALSE(Sees("ButtonNextMonth"));
    // Neither day may be chosen: 6 January is still to come, and 15 December lies before the first
    // picture.
    Play("tap Calendar/6\ntap ButtonPreMonth\nwait 0.5\ntap Calendar/15");
    EXPECT_EQ(TextAt("TextCurMonth"), "2026-12");
    EXPECT_EQ(TextAt("TextDate"), "2027.01.05");
    EXPECT_FALSE(Sees("ButtonPreMonth"));

    Play("tap Calendar/16\ntap ButtonNextMonth\nwait 0.5");
    // Turning the page leaves the chosen day alone. Coming back to the screen later shows the
    // month of that day, not the current one.
    EXPECT_EQ(TextAt("TextCurMonth") + " " + TextAt("TextDate"), "2027-01 2026.12.16");
    Play("tap TogglePush\ntap ButtonLibrary\nwait 1\ntap ButtonChallenge\nwait 1");
    EXPECT_EQ(TextAt("TextCurMonth"), "2026-12");
    EXPECT_TRUE(RynPush::challengePushIsOpen.IsOn());
}

TEST_F(ChallengeScreenTest, TheRoomWalksThroughTheYearsOfTheChallenge)
{
    OpenOn("2027-02-05");
    Play("tap ButtonRoom\nwait 1\ntap Month1");
    EXPECT_EQ(TextAt("TextMonthData"), "January 2027");
    EXPECT_FALSE(Sees("ButtonRight") || Sees("Month3"));
    Play("tap ButtonLeft\nwait 0.2");
    EXPECT_EQ(TextAt("TextMonthData"), "December 2026");
    EXPECT_FALSE(Sees("ButtonLeft") || Sees("Month11"));
    // January was picked here before, yet returning to the year chooses its latest month.
    Play("tap ButtonRight");
    EXPECT_EQ(TextAt("TextMonthData"), "February 2027");
}

TEST_F(ChallengeScreenTest, AnOpenedPictureEarnsACrownAndTheTipWhichComesByItselfOnlyOnce)
{
    OpenOn("2026-12-16");
    Start();
    Play("wait 1\ntap GameScreen/ButtonBack\nuntil ChallengeNewTipPopup\nwait 1\ntap ButtonNext\nwait 1\ntap "
         "ButtonDone");
    Play("wait 1\ntap ButtonLibrary\nwait 1\ntap ButtonChallenge\nwait 7");
    EXPECT_TRUE(Sees("Calendar/16/Crown1"));
    EXPECT_FALSE(Sees("ChallengeNewTipPopup"));
    EXPECT_EQ(TextAt("ButtonStartPlay"), "Continue");
}

TEST_F(ChallengeScreenTest, TheTipThatComesByItselfWaitsUntilTheQuitQuestionHasGone)
{
    OpenOn("2026-12-16");
    // The wait is longer than the tip needs to appear by itself, so its absence is due to the
    // question.
    Play("back \n wait 7");
    EXPECT_TRUE(Sees("PausePopup/ButtonQuit"));
    EXPECT_FALSE(Sees("ChallengeNewTipPopup")) << "over the question that the player asked for";

    Play("back \n wait 6");
    EXPECT_FALSE(Sees("PausePopup"));
    EXPECT_TRUE(Sees("ChallengeNewTipPopup/ButtonNext")) << "the first visit still shows it";
}

TEST_F(ChallengeScreenTest, AFinishedPictureIsStampedCrownedAndCelebratedBeforeTheNextDayIsChosen)
{
    // Six late days make 18 points; December's first trophy takes 20.
    Play("home\nclock 2026-12-24 12:00");
    // The clock already stands on the 24th, so these days count as late and bring three points
    // each. The picture of the day brings four more, and 18 + 4 = 22 passes the 20 of the first
    // trophy.
    for (int day = 16; day < 22; ++day) {
        DataManager::S().InitChallengeNewState({2026, 12, day}, 985 + day);
        for (const int state : {ChallengeState::Opened, ChallengeState::Completed})
            DataManager::S().SetChallengeNewState(985 + day, state);
    }
    OpenOn("2026-12-24");
    Start();
    Play("paint 3\nuntil ChallengeNewGetCrownPopup\nwait 0.5\ntap ButtonOk\nwait 0.5");
    FinishPicture();
    Play("tap LevelCompleteUIB/ButtonContinue\nwait 4");
    if (Sees("LevelUpPopup")) Play("tap LevelUpPopup/ButtonDone\nwait 0.5");
    if (Sees("RewardScreen")) Play("tap RewardScreen/ButtonDone");

    Play("until ImageCompleted\nuntil Calendar/24/Crown4\nuntil FlyingTrophy");
    // Caught in the middle of the celebration: input is still locked and the date must not have
    // moved. Afterwards the 23rd, the latest unfinished day, is chosen.
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    EXPECT_EQ(TextAt("TextDate"), "2026.12.24");
    Play("home");
    EXPECT_EQ(TextAt("TextDate"), "2026.12.23");
    EXPECT_TRUE(Sees("Calendar/23/ImgSelect"));
}

TEST_F(ChallengeScreenTest, ADayWhosePictureIsFullButWhoseRecordsWereLostIsFinishedAsItOpens)
{
    OpenOn("2026-12-24");
    Start();
    Play("paint 3\nuntil ChallengeNewGetCrownPopup\nwait 0.5\ntap ButtonOk\nwait 0.5");
    FinishPicture();
    const int picture = GameManager::S().ActiveLevelInfo()->ConfigId();
    ContinueHome();
    Quit();
    // Only the preferences and their second copy go. The colouring is stored elsewhere and
    // survives, which leaves a full picture without a record.
    for (const char* name : {"/preferences.json", "/preferences.json.good"})
        std::filesystem::remove(m_options.dataFolder + name);
    Launch();

    OpenOn("2026-12-24");
    Play("tap ButtonStartPlay\nuntil ButtonSkipToResult");
    EXPECT_TRUE(LevelManager::S().GetLevelInfoByConfigID(picture)->completed);
    EXPECT_EQ(DataManager::S().GetChallengeNewDayState(picture), ChallengeState::CompletedOnItsDay);
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
    Play("tap ButtonSkipToResult \n wait 1.2");
    EXPECT_FALSE(Sees("ChallengeNewGetCrownPopup")) << "it has nothing left to colour for the next crown";
    Play("tap LevelCompleteUIB/ButtonContinue\nwait 4");
    if (Sees("LevelUpPopup")) Play("tap LevelUpPopup/ButtonDone\nwait 0.5");
    if (Sees("RewardScreen")) Play("tap RewardScreen/ButtonDone");
    Play("until Calendar/24/Crown4");
    // The win was counted as the picture opened, so walking through its result must not count it
    // again.
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
}

} // namespace
