/*
 * Runs the pellamor-drive program as a process of its own and judges it by its exit status, its
 * output and the files it leaves. Drive writes the script, starts the program and waits for its
 * end; runs within one test share a data folder, so what an earlier run or the test itself put
 * there is still in place for the next.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "support/Folders.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The driver as a player of the real game runs it, with a data folder of its own.
class DriveProgramTest : public testing::Test {
protected:
    /// The exit status; what it printed is in `m_output`.
    int Drive(const std::string& script, std::vector<std::string> options = {})
    {
        Files::Write(m_folder / "script.txt", script);
        std::vector<std::string> arguments = {BinaryFolder() + "/pellamor-drive", "--data-dir", m_folder / "data"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // The script's path goes last, after the options of the test.
        arguments.push_back(m_folder / "script.txt");
        Program program(arguments);
        const int status = program.Wait();
        m_output = program.Output();
        return status;
    }

    // A log that was never written reads as empty text, so a check for a call fails instead of
    // crashing.
    std::string CallLog() const { return Files::Read(m_folder / "data/calls.jsonl").value_or(""); }

    TemporaryFolder m_folder;
    std::string m_output;
};

TEST_F(DriveProgramTest, PaintingAClosingPictureSaysSoInsteadOfCrashing)
{
    EXPECT_EQ(Drive("home\nopen sunny_cottage\npaint 20\ntap GameScreen/ButtonBack\npaint 1\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("line 5: paint 1: Failed: no picture is open, or it is closing"));
}

TEST_F(DriveProgramTest, NamesWhatCoversTheLibraryOrThePalette)
{
    // A covered library is only remarked on and the run succeeds, whereas a covered palette below
    // makes paint fail.
    EXPECT_EQ(Drive("home\npopup 3\nhome\n"), 0) << m_output;
    EXPECT_THAT(m_output, HasSubstr("home: the library is under SettingPopup\n"));

    EXPECT_EQ(Drive("home\nopen sunny_cottage\npopup 3\npaint 1\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("paint 1: Failed: the palette is covered by Canvas/Popups/SettingPopup"));
}

TEST_F(DriveProgramTest, StorageErrorsStopARunUnlessTheyAreAllowed)
{
    // A file where the saves' folder belongs: nothing can be saved.
    Files::Write(m_folder / "data/ZP_SaveFiles", "");
    EXPECT_EQ(Drive("home\nwait 2\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("the game threw DirectoryNotFoundError"));
    // The blocking file is still there, so the option alone turns the failure into a success.
    EXPECT_EQ(Drive("home\nwait 2\n", {"--allow-storage-errors"}), 0) << m_output;
}

TEST_F(DriveProgramTest, AFailingPluginCallTakesTheCrashReportersRoad)
{
    // The relative name ends up inside the data folder, where CallLog looks for it.
    Files::Write(m_folder / "settings.json", R"({"callLog": "calls.jsonl"})");
    const std::vector<std::string> options = {"--settings", m_folder / "settings.json"};
    EXPECT_EQ(Drive("home\nfail setNotificationNew\nbackground 5\nwait 3\ntree\n", options), 0) << m_output;
    // The report goes out, and the game ends before the script does.
    EXPECT_THAT(CallLog(), HasSubstr(R"("method":"onEvent","args":[1000,-1,"{\"msg\":\"PlantedFailure: )"));
    // The script's last command, tree, would have printed Canvas; its absence proves that the game
    // ended first.
    EXPECT_THAT(m_output, Not(HasSubstr("Canvas")));

    double last = 0;
    for (const std::string& line : SplitNonEmpty(CallLog(), '\n')) {
        // A line without a time counts as -1 and fails the comparison, since last starts at 0.
        // Equal times are allowed.
        const double time = Json::Parse(line).value()["time"].AsNumber().value_or(-1);
        EXPECT_GE(time, last) << line;
        last = time;
    }
    // Catches an empty log, for which the loop above checks nothing.
    EXPECT_GT(last, 0);
}

TEST_F(DriveProgramTest, TheMonkeyOpensPicturesAndSaysWhatItReached)
{
    // The spaces in the file name check that shot takes the rest of its line as the path.
    EXPECT_EQ(Drive("home\nmonkey 300\nshot " + m_folder / "after the monkey.png" + "\n"), 0) << m_output;
    const std::string summary = m_output.substr(m_output.find("monkey: "));
    // At least one picture has to be opened, while finishing none is fine.
    EXPECT_THAT(summary,
        testing::ContainsRegex("^monkey: 300 moves, [1-9][0-9]* pictures opened, [0-9]+ finished, "
                               "[0-9]+ pop-ups seen: .*, screens: .*GameScreen"));
    EXPECT_THAT(summary, Not(HasSubstr("stuck")));
    EXPECT_TRUE(Files::Exists(m_folder / "after the monkey.png"));
}

} // namespace
