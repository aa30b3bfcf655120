/*
 * Exercises the life of a picture in play: loading, colouring, saving, completing, paying, wiping
 * and leaving. Tests open a catalogue picture as it is, or through OpenGrid with a small grid in
 * place of its file, and then look at the messages sent, the save file and the player's counters.
 * Restart, or Quit followed by Launch, shows what survives on disk. Listeners are registered
 * before the action they watch, because they record only what is sent afterwards.
 */
#include "content/catalogue/LevelManager.h"
#include "content/loading/LevelResDownloadState.h"
#include "content/loading/LoadManager.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/CrashReporter.h"
#include "play/PictureTest.h"
#include "player/DataManager.h"
#include "player/state/ChallengeRules.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {
namespace {

using namespace testing;

class GameManagerTest : public Testing::PictureTest {
protected:
    // The grid has four regions, 0 to 3, in two colours, with cells 64 wide. The point (5, 5) is
    // in region 0 and (120, 120) in region 3.
    LevelInfoPtr OpenGrid(const std::string& name = "plain")
    {
        return Open(WithFile(name, Testing::GridLevel(2, 2, 2, 64)));
    }
    static std::string SaveFile() { return Files::Read(SaveManager::GetSaveFilePath(Game().SaveId())).value_or(""); }
    static std::vector<int> Colored(const LevelInfoPtr& picture)
    {
        return picture->SaveData().coloredRegions.InOrder();
    }
};

TEST_F(GameManagerTest, LoadsAPictureOnceAndForgetsItOnLeaving)
{
    const auto& loading = Listen(eGameMessage::LevelLoadingEvent);
    const auto& loaded = Listen(eGameMessage::LevelLoadFinishedEvent);
    const LevelInfoPtr picture = Open(Named("plain"));
    EXPECT_EQ(ScreenManager::S().CurrentScreenId(), "game");
    EXPECT_EQ(loading.size(), 1u);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0].Get<bool>(0));

    const auto& downloading = Listen(eGameMessage::LevelDownloadingEvent);
    Game().StartLevel(picture);
    EXPECT_THAT(downloading, IsEmpty()) << "a new player is spared the pretended load";
    // One win is enough for the player not to count as new, so the next start goes through the
    // pretended load.
    DataManager::totalWinCount.Set(1);
    Game().StartLevel(picture);
    ASSERT_EQ(downloading.size(), 2u);
    EXPECT_EQ(downloading[1].Get<LevelResDownloadState>(0), LevelResDownloadState::FakeLoad);
    // Starting the active picture again loads nothing, yet each start reports a finish: one load
    // and two repeats make 3.
    EXPECT_EQ(loading.size(), 1u);
    EXPECT_EQ(loaded.size(), 3u);

    Game().BackToMainScreen(false);
    EXPECT_FALSE(Game().ActiveLevelInfo());
    EXPECT_FALSE(picture->FileData());
    // The file data went with the picture, so there is nothing left to colour.
    EXPECT_FALSE(Game().TryColorRegion(1, 1, 0));
}

TEST_F(GameManagerTest, AFailingDiskIsToldOnceInAPictureAndAgainAfterLeavingIt)
{
    Scene::S().AddRoot("Reporter").Add<CrashReporter>();
    // A closed popup may still exist, so its state is checked as well as its presence.
    const auto isTold = [] {
        const Engine::Ref<Popup> popup = UIManager::S().GetPopup(eUIPopupClassName::Common);
        return popup && popup->GetState() != Popup::State::Hidden;
    };
    const auto fillAndSave = [](int x) {
        Game().TryColorRegion(x, 5, 0);
        SaveManager::S().Save();
    };
    OpenGrid();
    // From here on every write fails, whatever the path.
    Files::S().faults = [](FileStep step, const std::string&) { return step == FileStep::Write ? ENOSPC : 0; };
    fillAndSave(5);
    EXPECT_TRUE(isTold());
    UIManager::S().ClosePopup(eUIPopupClassName::Common, false);
    RunFor(1);
    fillAndSave(70);
    EXPECT_FALSE(isTold());

    // Leaving the picture ends the silence, so the next failed save is told again.
    Game().BackToMainScreen(false);
    SaveManager::S().Save();
    EXPECT_TRUE(isTold());
    Files::S().faults = nullptr;
    EXPECT_THAT(TakeExceptions(), Each(HasSubstr("No space left on device")));
}

TEST_F(GameManagerTest, LeavingOrStartingAnotherPictureCancelsAPendingLoad)
{
    const auto& loaded = Listen(eGameMessage::LevelLoadFinishedEvent);
    // Neither start is waited for, so the first load is still pending when the second picture
    // replaces it, and the second when Back is called.
    Game().StartLevel(Named("plain"));
    Game().StartLevel(Named("gray"));
    EXPECT_FALSE(LoadManager::S().IsLoading("plain"));
    ScreenManager::S().Back();
    EXPECT_FALSE(LoadManager::S().IsLoading("gray"));
    // Time passes so that a finish arriving late from a cancelled load would be caught.
    RunFor(1);
    EXPECT_THAT(loaded, IsEmpty());
}

TEST_F(GameManagerTest, FillsOnlyUncolouredRegionsOfTheColourAndKeepsTheirOrderOverARestart)
{
    const LevelInfoPtr picture = OpenGrid();
    // Region 0 has colour 0 and no region of colour 1 is within reach. A refused tap must not mark
    // the picture as played.
    EXPECT_FALSE(Game().TryColorRegion(5, 5, 1));
    EXPECT_FALSE(Game().IsLevelPlaying(picture));
    EXPECT_FALSE(Game().IsLoadLevelHasProcess());

    EXPECT_TRUE(Game().TryColorRegion(120, 120, 1));
    EXPECT_TRUE(Game().TryColorRegion(5, 5, 0));
    EXPECT_FALSE(Game().TryColorRegion(5, 5, 0));
    // The tap at (120, 120) has already coloured region 3.
    EXPECT_FALSE(Fill(3));
    EXPECT_TRUE(Game().IsLoadLevelHasProcess());

    Restart();
    // Ids are saved in the order of filling, so 3 stands before 0.
    EXPECT_THAT(SaveFile(), StartsWith(R"({"levels":[{"key":1,"data":{"colored_regions":"3;0",)"));
    EXPECT_TRUE(Game().IsLevelPlaying(Named("plain")));
    EXPECT_THAT(Colored(Named("plain")), ElementsAre(3, 0));
}

TEST_F(GameManagerTest, ASavedRecordKeepsOnlyTheFirstOfEachIdThatItsPictureHas)
{
    const int regions = Named("plain")->configData.AllRegionCount();
    // With more than 8 regions, the last id is at least 8 and cannot coincide with the 7, 5 or 3
    // in the list.
    ASSERT_GT(regions, 8);
    const std::string path = SaveManager::GetSaveFilePath(Game().SaveId());
    const std::string ids = fmt::format("5;{};-1;5;{};x;{};7;3", regions, regions - 1, LevelSaveData::kMostRegions);
    // The second picture is in no list, and may have any region that a picture can.
    const std::string unknown = fmt::format("{};2;{}", LevelSaveData::kMostRegions, LevelSaveData::kMostRegions - 1);
    // The file is replaced between Quit and Launch, so that the running game cannot overwrite it
    // and the next start reads it.
    Quit();
    Files::Write(path,
        fmt::format(R"({{"levels":[{{"key":1,"data":{{"colored_regions":"{}"}}}},)"
                    R"({{"key":987654,"data":{{"colored_regions":"{}"}}}}]}})",
            ids, unknown));
    Launch();
    // Loading drops the negative id, the second 5, the x and kMostRegions. The id equal to the
    // picture's region count stays for now, although its highest real id is one less.
    EXPECT_THAT(Colored(Named("plain")), ElementsAre(5, regions, regions - 1, 7, 3))
        << "no picture has so many regions, but only its file tells which it has";
    // Opening brings in the level file, and with it the real number of regions, so the id that is
    // one too high goes.
    Open(Named("plain"));
    EXPECT_THAT(Colored(Named("plain")), ElementsAre(5, regions - 1, 7, 3));
    Restart();
    EXPECT_THAT(SaveFile(), HasSubstr(fmt::format(R"("colored_regions":"5;{};7;3")", regions - 1)));
    // The record of the unlisted picture is written back rather than lost, without the id that no
    // picture can have.
    EXPECT_THAT(SaveFile(), HasSubstr(fmt::format(R"("colored_regions":"2;{}")", LevelSaveData::kMostRegions - 1)));
}

// Until the downloaded list arrives, the catalogue describes a redrawn picture by its shipped record.
TEST_F(GameManagerTest, ADrawingWithMoreRegionsThanItsCatalogueRecordKeepsItsColouringAcrossARestart)
{
    const int listed = Named("plain")->configData.AllRegionCount();
    // The square grid needs at least listed + 1 regions, so that the id equal to listed exists. If
    // listed is 9, the root of 10 is rounded up to 4, and the grid has ids 0 to 15.
    const int columns = static_cast<int>(std::ceil(std::sqrt(listed + 1.0)));
    const auto open = [&] { return Open(WithFile("plain", Testing::GridLevel(columns, columns, 2, 16 * columns))); };
    open();
    for (const int id : {listed, 1})
        ASSERT_TRUE(Fill(id));
    Restart();
    EXPECT_THAT(Colored(open()), ElementsAre(listed, 1));
}

TEST_F(GameManagerTest, OnlyAnUnfinishedPictureWithNothingLeftIsCompletedAtOnce)
{
    const LevelInfoPtr picture = OpenGrid();
    EXPECT_FALSE(Game().CompleteIfNothingLeft());
    for (const int id : {0, 1, 2, 3})
        Fill(id);
    ASSERT_TRUE(picture->completed);
    EXPECT_FALSE(Game().CompleteIfNothingLeft()) << "it is finished already";

    const int coins = DataManager::S().CoinNum();
    // This takes away the completed mark but leaves the four regions coloured, which gives a
    // picture that is unfinished with nothing left to fill.
    LevelManager::S().DeleteCompletedLevel(picture->ConfigId());
    ASSERT_FALSE(picture->completed);
    EXPECT_EQ(Game().CompleteIfNothingLeft(), false) << "it was paid for already";
    EXPECT_TRUE(picture->completed);
    EXPECT_EQ(DataManager::S().CoinNum(), coins);
    // Both completions count as wins, though only the first one paid coins.
    EXPECT_EQ(DataManager::totalWinCount.Get(), 2);
}

TEST_F(GameManagerTest, TheOlderKeyingNamesPictures)
{
    ProgressRecords records(ProgressRecords::Keying::UniqueName);
    // The second record has no key and is dropped, so the file written below holds just gray and
    // the added plain.
    records.FromJson(*Json::Parse(R"({"levels":[{"key":"gray","data":{"colored_regions":"4"}},{"data":{}}]})"));
    records.Add(*Named("plain"));
    EXPECT_TRUE(records.Find(*Named("gray"))->coloredRegions.Contains(4));
    const Json file = records.ToJson();
    ASSERT_EQ(file["levels"].Items().size(), 2u);
    EXPECT_EQ(file["levels"].Items()[1]["key"], Json("plain"));
}

TEST_F(GameManagerTest, ACompletionIsWrittenAtOnceAndPaysOnlyTheFirstTime)
{
    const DataManager& data = DataManager::S();
    const int coins = data.CoinNum();
    const LevelInfoPtr picture = OpenGrid();
    // These two values come back in the report to the platform below, as remain_life and hint.
    picture->SaveData().usedTime = 300;
    picture->SaveData().useHintCount = 1;
    for (const int id : {2, 1, 0})
        EXPECT_FALSE(Fill(id)->levelCompleted);
    const RegionFill last = *Fill(3);

    EXPECT_TRUE(last.levelCompleted && last.hasReward && picture->completed);
    // No Save or Tick comes between the last fill and this read, so the completion itself must
    // have written the file.
    EXPECT_THAT(SaveFile(), HasSubstr("2;1;0;3"));
    EXPECT_THAT(*Files::Read(Files::DataPath("preferences.json")), HasSubstr("QV_COMPLETEDLEVEL"));
    EXPECT_THAT(Calls("onLevelEnd"),
        Contains(
            ElementsAre(Json(1), Json(true), Json(0), Json(R"({"configID":1,"remain_life":300,"hint":1,"brush":0})"))));

    Game().DeleteLevelSaveData(picture, true);
    EXPECT_THAT(SaveFile(), Not(HasSubstr("2;1;0;3"))) << "a wipe is written at once too";
    // The result is false because this picture has already paid its reward. Coins, experience and
    // star therefore stay at one payment, while the win count reaches 2.
    EXPECT_FALSE(Game().AutoFinish());
    EXPECT_THAT(Colored(picture), ElementsAre(0, 2, 1, 3));
    EXPECT_TRUE(picture->completed);
    EXPECT_EQ(data.CoinNum(), coins + 20);
    EXPECT_EQ(data.ExpNew(), 3);
    EXPECT_EQ(DataManager::starNewCount.Get(), 1);
    EXPECT_EQ(DataManager::totalWinCount.Get(), 2);
}

TEST_F(GameManagerTest, ALevelUpPaysAHintAndAChallengePaysNoStar)
{
    DataManager& data = DataManager::S();
    // The player is left one point short of the next level, so the experience from a single
    // completion is enough to reach it.
    data.AddExpNew(data.GetNextLevelNeedExpNew() - 1);
    const int hints = data.GetCurrencyCount(ConstData::eCurrencyId::Hint);
    // The challenge is set up for today, so finishing it now counts as completed on its day.
    data.InitChallengeNewState(Calendar::Today(), Named("challenge_1")->ConfigId());
    data.SetChallengeNewState(Named("challenge_1")->ConfigId(), 1);
    data.SetChallengeNewState(Named("challenge_1")->ConfigId(), 2);

    OpenGrid("challenge_1");
    EXPECT_TRUE(Game().AutoFinish());
    EXPECT_EQ(data.GetCurrencyCount(ConstData::eCurrencyId::Hint), hints + 1);
    EXPECT_EQ(DataManager::starNewCount.Get(), 0);
    EXPECT_EQ(data.GetChallengeNewDayState(Calendar::Today()), ChallengeState::CompletedOnItsDay);
}

TEST_F(GameManagerTest, WipingKeepsTheHintCountAndAnUnlistedPictureIsResetOnce)
{
    const auto& deleted = Listen(eGameMessage::LevelProgressDeletedEvent);
    const LevelInfoPtr picture = OpenGrid();
    Fill(0);
    picture->SaveData().useHintCount = 2;
    picture->SaveData().useBrushCount = 2;
    LevelManager::S().AddUseHintRecord(picture->ConfigId(), 2);

    Game().LevelReset(picture);
    EXPECT_FALSE(Game().IsLevelPlaying(picture) || picture->IsGameHasProgress());
    // The count in the picture's own save data survives the wipe, while the separate record in
    // LevelManager is cleared.
    EXPECT_EQ(picture->SaveData().useHintCount, 2);
    EXPECT_EQ(picture->SaveData().useBrushCount, 0);
    EXPECT_EQ(LevelManager::S().GetUseHintCount(picture->ConfigId()), 0);
    EXPECT_THAT(deleted, IsEmpty());

    Fill(1);
    Game().LevelReset(picture);
    // The second reset wiped nothing, so the region filled after the first is still there.
    EXPECT_THAT(Colored(picture), ElementsAre(1));
}

TEST_F(GameManagerTest, AFailedDownloadBlocksInputUntilTheRetryIsOffered)
{
    Game().LevelDownloadError(Named("plain_mirror"));
    // The block must last beyond 0.9 seconds and be over by 1.1, when the popup is there.
    RunFor(0.9f);
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    RunFor(0.2f);
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::LevelDownloadRetry));
}

TEST_F(GameManagerTest, TheThumbnailOfAnInterruptedPictureIsMadeAtTheNextStart)
{
    Open(Named("gray"));
    Fill(0);
    // The key is set by hand to leave the state of a game that stopped before the thumbnail was
    // made.
    Preferences::SetInt(GameManager::kJustPlayedLevelKey, Named("gray")->ConfigId());
    Restart();

    ASSERT_TRUE(Game().HasJustPlayLevel());
    Game().TryReSaveJustPlayLevelIcon();
    EXPECT_FALSE(Game().HasJustPlayLevel());
    EXPECT_TRUE(RunUntil([] { return Named("gray")->levelIconDevice != nullptr; }));

    // No listed picture has this id, so the attempt ends in a log line.
    Preferences::SetInt(GameManager::kJustPlayedLevelKey, 987654);
    Game().TryReSaveJustPlayLevelIcon();
    EXPECT_TRUE(Logged("TryReSaveJustPlayLevelIcon "));
}

} // namespace
} // namespace Palwick
