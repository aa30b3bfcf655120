/*
 * Checks the writing of single files and the preferences stored on top of it. A fault hook makes a
 * chosen step of the file work fail, and the tests then look at what is on disk, what was thrown
 * or reported, and whether a later attempt succeeds. Preferences are changed in memory and reach
 * the disk through an explicit save, a timer, a pause or a quit, so several tests drive frames or
 * whole runs to see when that happens.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class StorageTest : public EngineTest {
protected:
    static void FailAt(FileStep failing, int code = ENOSPC)
    {
        Files::S().faults = [=](FileStep step, const std::string&) { return step == failing ? code : 0; };
    }
    // A missing file and an empty one both give an empty string here; tests that must tell them
    // apart read the file directly.
    std::string Stored() const { return Files::Read(m_preferences).value_or(""); }

    const std::string m_preferences = m_folder / "data/preferences.json";
};

TEST_F(StorageTest, AFailureAtAnyStepIsReportedAndLeavesOneWholeFile)
{
    using enum FileStep;
    const std::string path = Files::DataPath("saves/game");
    for (const FileStep step : {CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        Files::S().faults = nullptr;
        Files::Write(path, "the old one");
        FailAt(step);
        // An unchanged text is not written again, so even a failing step goes unnoticed.
        EXPECT_NO_THROW(Files::Write(path, "the old one"));
        EXPECT_THROW(Files::Write(path, "new"), StorageError);
        // Syncing the folder comes after the rename, so by then the new text is already in place.
        // A failure at an earlier step leaves the old one.
        EXPECT_EQ(Files::Read(path), step == SyncFolder ? "new" : "the old one");
        EXPECT_THAT(Files::List(Files::DataPath("saves")), ElementsAre("game"));
    }
}

TEST_F(StorageTest, APrivateFileIsPrivateWhateverWasThereBefore)
{
    using std::filesystem::perms;
    const std::string path = Files::DataPath("token");
    Files::Write(path, "secret");
    Files::Write(path + ".tmp", "left by a crash");
    // The text is the same as before, yet the call must not be skipped, since the access differs.
    // Nor may the leftover temporary file pass on its own permissions.
    Files::Write(path, "secret", Files::Access::OwnerOnly);
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, PreferencesKeepTheirOrderTypesAndValuesAcrossRuns)
{
    Preferences::SetInt("z", 1);
    Preferences::SetString("gone", "x");
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("third", 1.0f / 3);
    Preferences::SetString("empty", "");
    Preferences::SetInt("z", -5);
    Preferences::DeleteKey("gone");
    Restart();

    // "z" keeps its first place though it was set again last. The whole float is written as 2.0,
    // so it comes back as a float, and asking for it as an int gives the default 9.
    EXPECT_EQ(Stored(), R"({"z":-5,"whole":2.0,"third":0.33333334,"empty":""})");
    EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("z", 9), 9);
}

TEST_F(StorageTest, PreferencesWriteThemselvesAfterASecondAtPauseAndAfterTheQuitHooks)
{
    struct LastWord : Component {
        void OnDestroy() override { Preferences::SetInt("n", -1); }
    };
    Scene::S().AddRoot("Manager").Add<LastWord>();

    // Changes that keep coming do not put the write off.
    for (int frame = 0; frame < 70; ++frame) {
        // The write may not come before 55 frames have passed, but must come within the 70,
        // although the value changes in each of them.
        ASSERT_TRUE(frame > 55 || Stored().empty());
        Preferences::SetInt("n", frame);
        Tick();
    }
    EXPECT_NE(Stored(), "");
    App().SetPaused(true);
    EXPECT_EQ(Stored(), R"({"n":69})");
    Quit();
    // The -1 is set while the node is being destroyed, so the last write has to follow that.
    EXPECT_EQ(Stored(), R"({"n":-1})");
}

TEST_F(StorageTest, AnUnwritableFolderIsReportedAndTriedAgain)
{
    Preferences::SetInt("coins", 3);
    FailAt(FileStep::Open, EACCES);
    EXPECT_FALSE(Preferences::Save());
    RunFor(2);
    // One report, however often the write was tried in that time.
    EXPECT_THAT(TakeExceptions(), ElementsAre(StartsWith("AccessDeniedError: ")));
    Files::S().faults = nullptr;
    // No new change and no call to Save: the pending value is written by the running frames.
    EXPECT_TRUE(RunUntil([&] { return Stored() == R"({"coins":3})"; }));
}

TEST_F(StorageTest, EveryDamagedPreferencesFileIsSetAside)
{
    for (const char* damaged : {R"({"coins":3)", "[]", ""}) {
        // Quitting comes first, because it writes the preferences and would replace the damaged
        // text.
        Quit();
        Files::Write(m_preferences, damaged);
        Launch();
        EXPECT_FALSE(Preferences::HasKey("coins"));
        Preferences::SetInt("coins", 0);
    }
    EXPECT_EQ(Files::Read(m_preferences + ".damaged"), R"({"coins":3)");
    EXPECT_EQ(Files::Read(m_preferences + ".damaged-2"), "[]");
    // Compares an optional, so this also proves that the empty file exists.
    EXPECT_EQ(Files::Read(m_preferences + ".damaged-3"), "");
}

TEST_F(StorageTest, PreferencesThatCanBeNeitherReadNorMovedAreNotOverwritten)
{
    Files::Write(m_preferences, R"({"coins":900})");
    // Reading keeps failing, while just the first two renames do. The counter lives in the lambda
    // and advances on renames alone.
    Files::S().faults = [renames = 0](FileStep step, const std::string&) mutable {
        return step == FileStep::Read || (step == FileStep::Rename && ++renames <= 2) ? EIO : 0;
    };
    Preferences::SetInt("coins", 0);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    // Now the old file can be moved aside, which is what allows the new one to be written.
    EXPECT_TRUE(Preferences::Save());
    Files::S().faults = nullptr;
    EXPECT_EQ(Files::Read(m_preferences + ".damaged"), R"({"coins":900})");
}

} // namespace
