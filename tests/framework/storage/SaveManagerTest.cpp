/*
 * Checks that saved data survives restarts, damaged files, failing disks and uncaught exceptions,
 * and that the player is told of trouble once. Diary is the one saveable object: its text goes
 * through SaveManager into a JSON file that the tests read, damage or block directly. Each launch
 * sets up the crash reporter, optional dialogs, the save manager and then Diary. Faults injected
 * into single file steps stand for a failing disk, and the common popup is the sign that the
 * player was told.
 */
#include "engine/core/Error.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/storage/SaveableManager.h"
#include "support/PluginTest.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

struct Diary : SaveableManager<Diary> {
    void OnCreate() override
    {
        SaveableManager::OnCreate();
        // Runs after the base has been created, and brings in the stored text through
        // LoadSaveData.
        InitSave();
    }

    std::string SaveId() const override { return "diary"; }
    Json Save() override { return Json::MakeObject({{"text", text}}); }
    // The text is read only if a save exists, as there is no value to dereference otherwise.
    void LoadSaveData(bool exists, const Json& data) override { text = exists ? *data["text"].AsString() : "new"; }

    std::string text;
};

class SaveManagerTest : public Testing::PluginTest {
protected:
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        Scene::S().AddRoot("Reporter").Add<CrashReporter>();
        // Read at launch, so a test that sets the flag must launch again to get the dialogs.
        if (m_withDialogs) BuildDialogs();
        Scene::S().AddRoot("Saves").Add<SaveManager>(m_saveOptions);
        Scene::S().AddRoot("Diary").Add<Diary>();
    }

    static void BuildDialogs()
    {
        const std::vector<UIManager::PopupInfo> popups{{eUIPopupClassName::Common, Make<CommonPopup>()}};
        Make<Canvas>().With<UIManager>(popups).BuildRoot();
    }
    static bool IsTold() { return bool(UIManager::S().GetPopup(eUIPopupClassName::Common)); }

    static std::string Path() { return Files::DataPath("ZP_SaveFiles/diary.json"); }
    static std::string OnDisk() { return Files::Read(Path()).value_or("no file"); }

    SaveManager::Options m_saveOptions;
    bool m_withDialogs = false;
};

TEST_F(SaveManagerTest, SavesAtItsIntervalInTheBackgroundAndWhenAManagerGoes)
{
    // The two runs straddle the interval of five seconds: nothing at 4.9, a file at 5.1.
    RunFor(4.9f);
    EXPECT_EQ(OnDisk(), "no file");
    RunFor(0.2f);
    EXPECT_EQ(OnDisk(), R"({"text":"new"})");

    Diary::S().text = "paused";
    App().SetPaused(true);
    // No time passes between the pause and this check, so pausing itself must write.
    EXPECT_EQ(OnDisk(), R"({"text":"paused"})");
    App().SetPaused(false);

    SaveManager::S().Register(Diary::S());
    EXPECT_TRUE(Logged("[SaveManager] The ISaveable diary has already been registed"));
    Diary::S().text = "gone";
    Diary::S().GetNode().Destroy();
    // Goes past another interval, to show that later saves leave the file of the destroyed Diary
    // alone.
    RunFor(6);
    EXPECT_EQ(OnDisk(), R"({"text":"gone"})");
}

TEST_F(SaveManagerTest, AnyTextComesBackAfterARestartScrambledOrNot)
{
    const std::string awkward = "a \"quoted\" \\ line\nand é";
    for (const bool isScrambled : {false, true}) {
        m_saveOptions.enableEncryption = isScrambled;
        // The first restart puts the new option into effect; the second takes the text to disk and
        // back.
        Restart();
        Diary::S().text = awkward;
        Restart();
        EXPECT_EQ(Diary::S().text, awkward);
        EXPECT_EQ(OnDisk().find("quoted") == std::string::npos, isScrambled);
    }
}

TEST_F(SaveManagerTest, ADamagedFileIsSetAsideAndCountsAsAbsent)
{
    Files::Write(SaveManager::GetSaveFilePath("other"), R"({"text":"cut of)");
    EXPECT_EQ(SaveManager::S().LoadSave("other"), std::nullopt);

    const std::vector<std::string> files = Files::List(SaveManager::SaveFolderPath());
    // Exactly one file is left, under another name and with its contents untouched, so the damaged
    // text is kept.
    ASSERT_THAT(files, testing::ElementsAre(testing::Ne("other.json")));
    EXPECT_EQ(Files::Read(SaveManager::SaveFolderPath() + "/" + files[0]), R"({"text":"cut of)");
}

TEST_F(SaveManagerTest, ADamagedFileGivesWayToItsGoodCopyAndALossIsToldOnce)
{
    m_withDialogs = true;
    const std::string path = Path();
    Diary::S().text = "first";
    SaveManager::S().Save();
    Diary::S().text = "second";
    // Quitting saves the second text, which leaves the first as the good copy that the next launch
    // falls back on.
    Quit();
    Files::Write(path, R"({"text":"sec)");
    Launch();
    Tick();
    EXPECT_EQ(Diary::S().text, "first");
    EXPECT_FALSE(IsTold());

    Quit();
    Files::Write(path, R"({"text":"thi)");
    // With the copy damaged too, nothing can be recovered: Diary starts as new and the player is
    // told.
    Files::Write(KeptFile::GoodCopyOf(path), R"({"text":"fir)");
    Launch();
    Tick();
    EXPECT_EQ(Diary::S().text, "new");
    EXPECT_TRUE(IsTold());
    // This restart finds a sound file again, so there is no loss to tell.
    Restart();
    Tick();
    EXPECT_FALSE(IsTold());
}

TEST_F(SaveManagerTest, AFullOrReadOnlyDiskKeepsTheOldFileAndTellsThePlayer)
{
    for (const int failure : {ENOSPC, EACCES, EROFS}) {
        Restart();
        BuildDialogs();
        Diary::S().text = "old";
        RunFor(5.1f);

        Diary::S().text = "newer";
        // Fails at the write step, before the old file is replaced, so its contents must remain
        // whole.
        Files::S().faults = [failure](
                                FileStep step, const std::string&) { return step == FileStep::Write ? failure : 0; };
        SaveManager::S().Save();
        Files::S().faults = nullptr;
        EXPECT_EQ(TakeExceptions().size(), 1);
        EXPECT_EQ(OnDisk(), R"({"text":"old"})");
        EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::Common));

        // The next interval tries again by itself, and a failed save must not have asked the game
        // to quit.
        RunFor(5.1f);
        EXPECT_FALSE(App().IsQuitRequested());
        EXPECT_EQ(OnDisk(), R"({"text":"newer"})");
    }
    EXPECT_TRUE(Logged("An exception occured while saving diary"));
}

TEST_F(SaveManagerTest, AFailureThatGoesOnIsToldOnceUntilAWriteHasSucceeded)
{
    m_withDialogs = true;
    Restart();
    const auto isShown = [] {
        const Ref<Popup> popup = UIManager::S().GetPopup(eUIPopupClassName::Common);
        // A closed popup may still exist, so its state has to be looked at too.
        return popup && popup->GetState() != Popup::State::Hidden;
    };
    const auto dismiss = [this] {
        UIManager::S().ClosePopup(eUIPopupClassName::Common, false);
        RunFor(1);
    };
    const auto diskIsFull = [](bool isFull) {
        Files::S().faults = [isFull](FileStep step, const std::string&) {
            return isFull && step == FileStep::Write ? ENOSPC : 0;
        };
    };

    diskIsFull(true);
    Diary::S().text = "one";
    RunFor(5.1f);
    EXPECT_TRUE(isShown());
    dismiss();
    // Two more intervals fail: each adds an exception, three in all, but the popup stays away.
    for (const char* text : {"two", "three"}) {
        Diary::S().text = text;
        RunFor(5.1f);
    }
    EXPECT_EQ(TakeExceptions().size(), 3);
    EXPECT_FALSE(isShown()) << "the same failure goes on";

    diskIsFull(false);
    // One successful write ends the run of failures, so the next failure is news and is told
    // again.
    RunFor(5.1f);
    EXPECT_EQ(OnDisk(), R"({"text":"three"})");
    diskIsFull(true);
    Diary::S().text = "four";
    RunFor(5.1f);
    EXPECT_TRUE(isShown()) << "a new failure";
    EXPECT_EQ(TakeExceptions().size(), 1);
    diskIsFull(false);
}

struct Faulty : Component {
    void OnUpdate() override
    {
        // Fails in two frames running, to show that two exceptions lead to a single report.
        if (++frames <= 2) throw Error("InvalidOperation", "broken");
    }

    int frames = 0;
};

TEST_F(SaveManagerTest, AnUncaughtExceptionIsReportedOnceAndEndsTheGameWithItsDataSaved)
{
    Diary::S().text = "last words";
    Scene::S().AddRoot("Faulty").Add<Faulty>();
    ASSERT_TRUE(RunUntil([] { return App().IsQuitRequested(); }, 1));
    EXPECT_EQ(TakeExceptions().size(), 2);
    EXPECT_THAT(CallTexts("onEvent"), testing::ElementsAre(testing::HasSubstr("Faulty::OnUpdate")));

    Restart();
    EXPECT_EQ(Diary::S().text, "last words");
}

} // namespace
} // namespace Palwick
