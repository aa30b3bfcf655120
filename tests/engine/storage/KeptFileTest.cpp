/*
 * Checks how a file is kept beside a good copy of its previous text, first on plain texts and then
 * through the preferences that are stored this way. The tests plant sound, damaged or missing
 * files, or folders in their places, then load and save through a KeptFile and look at what the
 * folder holds. Failures of the disk come from a fault hook, which is asked at a step of the file
 * work and returns an error code, or 0 to let the step go on. A KeptFile is loaded before it is
 * written, and preferences files are replaced between a quit and the next launch.
 */
#include "engine/storage/KeptFile.h"

#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;
using Source = KeptFile::Source;

/// Stands for a text that can be understood.
bool IsSound(const std::string& text)
{
    // Damaged texts in these tests lack this beginning, so soundness can be told without a real
    // format.
    return text.starts_with("sound");
}

class KeptFileTest : public Testing::EngineTest {
protected:
    /// The preferences' path, after a run that saved 20 coins and then gained 20 more that it never saved.
    std::string QuitWithCoinsSavedAt20()
    {
        const std::string path = Files::DataPath("preferences.json");
        Preferences::SetInt("coins", 20);
        Preferences::Save();
        Preferences::SetInt("coins", 40);
        // Quitting writes these 40, which pushes the saved 20 into the good copy. Tests that
        // damage the newest file therefore expect 20 back.
        Quit();
        return path;
    }

    std::string Path() const { return Files::DataPath("kept.json"); }
    std::string GoodPath() const { return KeptFile::GoodCopyOf(Path()); }
    static std::string Read(const std::string& path) { return Files::Read(path).value_or("missing"); }
    std::vector<std::string> Names() const { return Files::List(Files::DataPath()); }
};

// One row of the loading table: what the two files hold beforehand, with nothing for a missing
// file, and then the text, the source and the file names expected after the load. The names are
// compared in order, so they must stand as the folder lists them.
struct Start {
    const char* name;
    std::optional<std::string> newest;
    std::optional<std::string> good;
    std::optional<std::string> text;
    Source source;
    std::vector<std::string> names;
};

TEST_F(KeptFileTest, TheNewestSoundTextIsLoadedAndWhatIsDamagedIsSetAside)
{
    // Having neither file is a new player and not a loss, so the source is still Newest. Where the
    // good copy is used, kept.json does not appear among the names: loading sets damaged files
    // aside but does not write the text back.
    const std::vector<Start> starts = {
        {"new player", {}, {}, {}, Source::Newest, {}},
        {"an old folder", "sound old", {}, "sound old", Source::Newest, {"kept.json"}},
        {"both sound", "sound new", "sound old", "sound new", Source::Newest, {"kept.json", "kept.json.good"}},
        {"newest damaged", "cut sho", "sound old", "sound old", Source::GoodCopy,
            {"kept.json.damaged", "kept.json.good"}},
        {"newest missing", {}, "sound old", "sound old", Source::GoodCopy, {"kept.json.good"}},
        {"no good copy", "cut sho", {}, {}, Source::Lost, {"kept.json.damaged"}},
        {"both damaged", "cut sho", "cut too", {}, Source::Lost, {"kept.json.damaged", "kept.json.good.damaged"}},
        {"only a damaged copy", {}, "cut too", {}, Source::Lost, {"kept.json.good.damaged"}},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        // Files set aside for the row before would otherwise show up among the names of this one.
        std::filesystem::remove_all(Files::DataPath());
        if (start.newest) Files::Write(Path(), *start.newest);
        if (start.good) Files::Write(GoodPath(), *start.good);

        KeptFile file(Path());
        const KeptFile::Loaded loaded = file.Load(IsSound);
        EXPECT_EQ(loaded.text, start.text);
        EXPECT_EQ(loaded.source, start.source);
        EXPECT_EQ(Names(), start.names);
    }
}

TEST_F(KeptFileTest, TheGoodCopyIsTheTextBeforeTheLastChangeAndOnlyASoundOne)
{
    Files::Write(Path(), "cut sho");
    KeptFile file(Path());
    file.Load(IsSound);
    file.Write("sound 1");
    // The damaged text was set aside by the load, so the first write has nothing sound to copy.
    EXPECT_EQ(Read(GoodPath()), "missing") << "what it replaced was damaged";
    file.Write("sound 2");
    // Writing the same text again must change nothing. If it counted as a change, the good copy
    // would become "sound 2" and the step back to "sound 1" would be lost.
    file.Write("sound 2");
    EXPECT_EQ(Read(GoodPath()), "sound 1");
    file.Write("sound 3");
    EXPECT_EQ(Read(GoodPath()), "sound 2");
    EXPECT_EQ(Read(Path()), "sound 3");
}

TEST_F(KeptFileTest, AFailureOfTheFileLeavesBothAsTheyWereAndOneOfTheGoodCopyStopsNothing)
{
    Files::Write(Path(), "sound 1");
    KeptFile file(Path());
    file.Load(IsSound);
    file.Write("sound 2");
    // Fails the write step for one path alone, as a full disk would, so the file and its good copy
    // can be made to fail separately.
    const auto failWrite = [](const std::string& failing) {
        Files::S().faults = [failing](FileStep step, const std::string& path) {
            return step == FileStep::Write && path == failing ? ENOSPC : 0;
        };
    };

    failWrite(Path());
    EXPECT_THROW(file.Write("sound 3"), StorageError);
    EXPECT_EQ(Read(Path()), "sound 2");
    // The good copy held "sound 1" until now. It is brought up to the current text before the new
    // one is written, so a failure in between leaves "sound 2" in both.
    EXPECT_EQ(Read(GoodPath()), "sound 2");

    failWrite(GoodPath());
    file.Write("sound 3");
    file.Write("sound 4");
    EXPECT_EQ(Read(Path()), "sound 4");
    // Saving "sound 4" should have copied "sound 3" here. That copy failed, so the older text
    // stays, and the save itself goes through with a warning in the log.
    EXPECT_EQ(Read(GoodPath()), "sound 2");
    EXPECT_TRUE(TakeExceptions().empty()) << "nothing says that the disk is full";
    EXPECT_TRUE(Logged("kept.json is saved without a good copy beside it"));

    Files::S().faults = nullptr;
    file.Write("sound 5");
    // Once the disk works again, the next save catches up with the text it replaces, skipping
    // "sound 3".
    EXPECT_EQ(Read(GoodPath()), "sound 4");
}

// One obstacle planted where a save wants to put a file, with what should become of it.
struct InTheWay {
    const char* name;
    /// Beside the file's path.
    const char* ending;
    // A Folder has another folder inside, so its content must be preserved; an EmptyFolder has
    // nothing to preserve; a LockedFile is a file without any permissions.
    enum Kind { EmptyFolder, Folder, LockedFile } kind;
    /// Where what the folder held is found after the save; nothing where it is gone or no folder.
    const char* aside;
    /// The warning, if any.
    const char* logged;
};

TEST_F(KeptFileTest, WhatLiesInTheWayOfASaveIsSetAsideAndTheSaveGoesOn)
{
    const std::vector<InTheWay> cases = {
        {"a folder in the good copy's place", ".good", InTheWay::Folder, ".good.damaged",
            "kept.json.good was a folder in the place of the file, and was set aside as"},
        {"a folder in the temporary file's place", ".tmp", InTheWay::Folder, ".tmp.damaged",
            "kept.json.tmp was a folder in the way of saving"},
        {"an empty one", ".tmp", InTheWay::EmptyFolder, nullptr, "kept.json.tmp was an empty folder in the way"},
        {"a folder in the good copy's temporary file's place", ".good.tmp", InTheWay::Folder, ".good.tmp.damaged",
            "kept.json.good.tmp was a folder in the way of saving"},
        {"a folder in the file's place once it was loaded", "", InTheWay::Folder, ".damaged",
            "kept.json was a folder in the place of the file, and was set aside as"},
        {"a leftover that may not be written", ".tmp", InTheWay::LockedFile, nullptr, nullptr},
    };
    for (const InTheWay& planted : cases) {
        SCOPED_TRACE(planted.name);
        std::filesystem::remove_all(Files::DataPath());
        // The warnings are counted per case, so those of the case before must go.
        m_log.clear();
        Files::Write(Path(), "sound 1");
        KeptFile file(Path());
        file.Load(IsSound);

        const std::string place = Path() + planted.ending;
        // Matters for the case with an empty ending, where the place is the loaded file itself: a
        // folder cannot be created while the file is there.
        std::filesystem::remove(place);
        if (planted.kind == InTheWay::LockedFile) {
            Files::Write(place, "left by a crash");
            std::filesystem::permissions(place, std::filesystem::perms::none);
        } else {
            std::filesystem::create_directories(place + (planted.kind == InTheWay::Folder ? "/inside" : ""));
        }
        file.Write("sound 2");
        // The second save proves that the way stays clear, and it gives every case the same end:
        // "sound 3" with "sound 2" as its good copy.
        file.Write("sound 3");

        EXPECT_EQ(Read(Path()), "sound 3");
        EXPECT_EQ(Read(GoodPath()), "sound 2");
        // The listing leaves out folders, so one that was set aside is looked for on its own
        // below.
        EXPECT_THAT(Names(), ElementsAre("kept.json", "kept.json.good"));
        if (planted.aside) {
            EXPECT_TRUE(std::filesystem::is_directory(Path() + planted.aside + "/inside"));
        }
        // Two saves, yet one warning at most: the obstacle is reported when it is moved, not again
        // afterwards.
        EXPECT_EQ(std::ranges::count_if(m_log, [](const LogEntry& entry) { return entry.kind > LogKind::Info; }),
            planted.logged ? 1 : 0);
        if (planted.logged) {
            EXPECT_TRUE(Logged(planted.logged));
        }
        EXPECT_TRUE(TakeExceptions().empty());
    }
}

TEST_F(KeptFileTest, AFolderThatCannotBeMovedStopsOnlyTheSaveThatNeedsItsPlaceAndIsNamed)
{
    Files::Write(Path(), "sound 1");
    KeptFile file(Path());
    file.Load(IsSound);
    for (const std::string& place : {GoodPath(), Path() + ".tmp"})
        std::filesystem::create_directories(place + "/inside");
    // Refuses to move the folders, but lets through the rename that puts a finished file in its
    // final place. Without that exception the second attempt below would fail as well.
    Files::S().faults = [&](FileStep step, const std::string& path) {
        return step == FileStep::Rename && path != Path() ? EBUSY : 0;
    };

    // The good copy is only a safety net.
    try {
        // Written as a try block because the message matters too: it must name both the file and
        // the folder that blocks it.
        file.Write("sound 2");
        ADD_FAILURE() << "the file was saved through a folder";
    } catch (const StorageError& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("cannot save " + Path() + ": " + Path() + ".tmp is a folder in its way"));
    }
    EXPECT_EQ(Read(Path()), "sound 1");

    std::filesystem::remove_all(Path() + ".tmp");
    // With the temporary place free the save succeeds, although the folder in the good copy's
    // place is still there and still cannot be moved.
    file.Write("sound 2");
    EXPECT_EQ(Read(Path()), "sound 2");
    EXPECT_TRUE(std::filesystem::is_directory(GoodPath() + "/inside"));
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(KeptFileTest, AFileLargerThanAllowedIsDamagedUnread)
{
    Files::Write(Path(), "sound but far too long");
    Files::Write(GoodPath(), "sound");
    KeptFile file(Path());
    // The newest text has 22 characters and begins as a sound one does, so it is the limit of 10
    // that rules it out. The good copy has 5 and is taken.
    EXPECT_EQ(file.Load(IsSound, 10).text, "sound");
}

TEST_F(KeptFileTest, HalfAPreferencesFileGivesWayToItsGoodCopy)
{
    const std::string path = QuitWithCoinsSavedAt20();
    const std::string whole = Read(path);
    Files::Write(path, whole.substr(0, whole.size() / 2));

    Launch();
    EXPECT_EQ(Preferences::GetInt("coins"), 20);
    // Falling back to the good copy is no loss to tell the player about; losing both files, as
    // below, is.
    EXPECT_FALSE(Preferences::TakeLoss());
    Quit();

    Files::Write(path, "{");
    Files::Write(KeptFile::GoodCopyOf(path), "[");
    Launch();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(Preferences::TakeLoss());
    EXPECT_FALSE(Preferences::TakeLoss()) << "the player is told once";
}

TEST_F(KeptFileTest, APreferencesFileOfOtherJsonGivesWayToItsGoodCopyAndAnyValueTheStoreWritesReads)
{
    const std::string path = QuitWithCoinsSavedAt20();
    const std::string good = Read(KeptFile::GoodCopyOf(path));

    // Each of these is valid JSON, so parsing alone does not reveal the damage: one lacks the
    // coins, the others hold a value of a kind that the store does not write.
    for (const char* wiped : {"{}", R"({"coins":[40]})", R"({"coins":true})", R"({"coins":{"n":40}})"}) {
        SCOPED_TRACE(wiped);
        Files::Write(path, wiped);
        Launch();
        EXPECT_EQ(Preferences::GetInt("coins"), 20);
        Preferences::SetInt("coins", 60);
        Preferences::Save();
        Quit();
        // The good copy must still hold the 20 coins that were loaded, not the wiped text that lay
        // in the newest file. The next round relies on it too.
        EXPECT_EQ(Read(KeptFile::GoodCopyOf(path)), good);
    }

    // A whole number, a fraction, a string and null are all accepted, so this file is used and the
    // good copy is not.
    Files::Write(path, R"({"coins":60,"speed":0.5,"name":"Ann","lost":null})");
    Launch();
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
    EXPECT_FALSE(Preferences::TakeLoss());
}

} // namespace
