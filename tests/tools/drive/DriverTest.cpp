/*
 * Plays scripts through a Driver inside the test's own process, against a small sample scene. The
 * scene reports clicks, scrolling and the like to m_news, the driver prints to m_output, and Play
 * turns a failed script into its reason, so a test compares what was asked, what the scene noticed
 * and what was said. The last test starts the real program instead, to check how it refuses bad
 * arguments.
 */
#include "drive/Driver.h"

#include "drive/Sight.h"
#include "engine/core/Calendar.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/Views.h"
#include "support/EngineTest.h"
#include "support/SampleScene.h"
#include "support/Screenshot.h"
#include "support/VirtualDisplay.h"

#include <sstream>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DriverTest : public EngineTest {
protected:
    // A restart comes through here too: it builds a new scene and a new driver whose counts begin
    // at zero, while m_output keeps its earlier text.
    void OnLaunched() override
    {
        BuildSampleScene([this](const std::string& news) { m_news.push_back(news); });
        m_driver.emplace(m_output);
        m_driver->Tick();
    }

    /// The reason why it failed; "" when it did not.
    std::string Play(const std::string& script)
    {
        std::istringstream lines(script);
        try {
            m_driver->RunScript(lines);
            return {};
        } catch (const std::exception& exception) {
            return exception.what();
        }
    }

    // Built last and filling the canvas, the view lies over the whole sample scene.
    static Node& Cover(const View& view) { return view.Fill().BuildIn(*Scene::S().FindNode("Canvas")); }

    std::vector<std::string> m_news;
    std::ostringstream m_output;
    std::optional<Drive::Driver> m_driver;
};

TEST_F(DriverTest, PlaysAScript)
{
    // The button spans 120 to 520 across and 50 to 150 down, so its middle is 320, 100: the tap by
    // path, the tap by point and the hold each click it. The tap at 320, 200 misses and leaves no
    // news. A path may leave out levels, here Sample.
    EXPECT_EQ(Play("# A comment\n\ntap Canvas/ButtonCount\ntap 320 100\nhold 320 100 0.5\ntap 320 200\nback\n"
                   "drag 320 1000 320 400 1\nuntil List/Row10 1\ntree\nshot " +
                  m_folder / "a shot.png"),
        "");
    EXPECT_THAT(m_news, ElementsAre("clicked 1", "clicked 2", "clicked 3", "back", "scrolled"));
    EXPECT_THAT(m_output.str(), HasSubstr("Canvas/Sample/ButtonCount\t120\t50\t400\t100\t\n"));
    EXPECT_THAT(m_output.str(), HasSubstr("\tclicked 3\n"));
    // The drag has scrolled the first row away, and tree lists only what can be seen.
    EXPECT_THAT(m_output.str(), testing::Not(HasSubstr("Row0")));
    const Bitmap shot = Bitmap::Decode(Files::Read(m_folder / "a shot.png").value()).value();
    EXPECT_THAT(shot.At(160, 1036), IsColor(kSampleAccent));
}

TEST_F(DriverTest, MovesTheCalendar)
{
    // 23:30 plus 3600 seconds is 00:30 on the next day, and the wait of 1.5 seconds adds one full
    // second to the text.
    EXPECT_EQ(Play("clock 2027-03-01 23:30\nbackground 3600\nwait 1.5"), "");
    EXPECT_EQ(Calendar::Now().Text(), "2027-03-02 00:30:01");
    EXPECT_THAT(m_news, ElementsAre("paused", "resumed"));
}

TEST_F(DriverTest, APinchChangesTheDistanceOfTwoFingersByItsFactor)
{
    // Measured at the end of each frame with exactly two fingers down, so the first and last
    // entries are the pinch's start and end.
    std::vector<float> distances;
    App().frameEnded.Add(this, [&] {
        const std::vector<Touch>& touches = Input::S().Touches();
        if (touches.size() == 2) distances.push_back((touches[0].position - touches[1].position).Length());
    });
    EXPECT_EQ(Play("pinch 320 250 0.5"), "");
    ASSERT_FALSE(distances.empty());
    EXPECT_FLOAT_EQ(distances.back() / distances.front(), 0.5f);
}

TEST_F(DriverTest, ATapGoesToWhateverLiesOnTop)
{
    Cover(View().BlocksTouches());
    // The tap itself succeeds, because the button is visible; the cover merely swallows the touch.
    EXPECT_EQ(Play("tap ButtonCount"), "");
    EXPECT_THAT(m_news, ElementsAre());
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason)
{
    Cover(View().Named("Faded").Alpha(0));
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\n\ndance", "line 3: dance: Failed: there is no command"},
        {"tap Row29", "Row29 is not visible"},
        {"tap Faded", "Faded is not visible"},
        {"tap List/ButtonCount", "is not visible"},
        {"tap 1 2 3", "expected tap PATH or tap X Y"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "negative"},
        {"until Nothing 0.5", "gave up waiting for Nothing"},
        {"clock 2027-02-30 10:00", "no such date"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(Play(script), HasSubstr(reason));

    // An exception thrown by the game's own click handler has to end the script as well, with its
    // type and message.
    Cover(View().Named("Broken").OnClick(this, [] { throw Error("Oops", "it broke"); }));
    EXPECT_THAT(Play("tap Broken"), HasSubstr("Oops: it broke"));
    TakeExceptions();
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfAndNeverQuits)
{
    // Both runs start from a fresh scene, and the news is cleared after the restart so that only
    // the monkey's own doings are compared.
    const auto play = [&] {
        Restart();
        m_news.clear();
        EXPECT_EQ(Play("monkey 40"), "");
        return m_news;
    };
    const std::vector<std::string> first = play();
    // Without a click the two lists could be equal by being empty.
    EXPECT_THAT(first, testing::Contains("clicked 3"));
    EXPECT_EQ(play(), first);

    // The quit button covers everything, so a monkey that did not avoid it would soon hit it.
    Cover(View().Named("ButtonQuit").OnClick(this, [] { App().Quit(); }));
    EXPECT_EQ(Play("monkey 20"), "");
    EXPECT_FALSE(App().IsQuitRequested());
    // The 40 moves since the last restart and these 20 add up; the first run's went with its
    // driver.
    EXPECT_THAT(m_output.str(), HasSubstr("monkey: 60 moves, 0 pictures opened, 0 finished, 0 pop-ups seen"));
}

TEST_F(DriverTest, TheMonkeySaysWhereItGotStuck)
{
    Cover(View().BlocksTouches());
    // More moves than the 400 after which it reports being stuck. That is a remark, not a failure,
    // so Play returns no reason.
    EXPECT_EQ(Play("monkey 450"), "");
    EXPECT_THAT(m_output.str(), HasSubstr("; stuck: 400 moves changed nothing on the screen\n"));
}

TEST(DriveProgram, RefusesBadInputWithAReason)
{
    const TemporaryFolder folder;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{folder / "missing"}, "cannot read"},
        {{folder.Path()}, "cannot read"},
        {{"--seed", "x", "-"}, "--seed must be"},
        {{"--date", "tomorrow", "-"}, "--date must be"},
    };
    // Taken by value, because the program's name and data folder are inserted before each case's
    // own arguments.
    for (auto [arguments, reason] : cases) {
        arguments.insert(arguments.begin(), {BinaryFolder() + "/pellamor-drive", "--data-dir", folder / "data"});
        Program program(arguments);
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(program.Output(), HasSubstr(reason));
    }
}

} // namespace
