/*
 * Checks the plugin's smaller services where their input or surroundings are awkward: remote
 * values of the wrong type, a missing country, days that change at midnight, and a disk that is
 * full. The tests use the static calls and change what lies around them, through a restart, the
 * calendar or the fault hook of the file layer. The results are read from return values, from
 * files, or from the log of calls.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "framework/config/RynAppConfig.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelCloud.h"
#include "platform/services/KelSta.h"
#include "platform/services/KelVeskShare.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using namespace testing;
using ServicesTest = Testing::PluginTest;

// Lets the write step fail with ENOSPC while the other steps go on working. Whatever a test needs
// to have on disk must be written before this is called.
void FillTheDisk()
{
    Files::S().faults = [](FileStep step, const std::string&) { return step == FileStep::Write ? ENOSPC : 0; };
}

TEST_F(ServicesTest, AnUnusableRemoteValueGivesTheDefault)
{
    // There is no conversion between types: 3 is no flag, and the text "3" is no number. 1e300 is
    // a number, but too large for a float, so it gives the default like the rest.
    const struct {
        Json value;
        float number;
        bool flag;
        const char* text;
    } cases[] = {
        {3, 3, true, "usual"},
        {false, 7, false, "usual"},
        {"3", 7, true, "3"},
        {1e300, 7, true, "usual"},
        {std::nan(""), 7, true, "usual"},
        {Json::MakeArray({1}), 7, true, "usual"},
    };
    for (const auto& each : cases) {
        SetRemote("a.key", each.value);
        EXPECT_EQ(RynAppConfig::GetGameFunctionSettingFloat("a.key", 7), each.number) << each.value.Text();
        EXPECT_EQ(RynAppConfig::GetGameFunctionSettingBool("a.key", true), each.flag) << each.value.Text();
        EXPECT_EQ(RynAppConfig::GetGameFunctionSettingString("a.key", "usual"), each.text) << each.value.Text();
    }

    SwitchOn("fps");
    EXPECT_TRUE(NimJni::IsTestOn("fps"));
    EXPECT_FALSE(NimJni::IsTestOn("test"));
}

TEST_F(ServicesTest, TheCountryIsTheSettingsOrTheLocales)
{
    EXPECT_EQ(NimJni::GetCountryCode(), "ZZ");
    Device::S().locale = "pt_BR";
    EXPECT_EQ(NimJni::GetCountryCode(), "BR");
    SetSetting("country", "de");
    // The setting wins over the locale. This call gives it in capitals, and the next one as it was
    // written.
    EXPECT_EQ(NimJni::GetCountryCode(), "DE");
    EXPECT_EQ(KelSta::GetCountryCode(), "de");
}

TEST_F(ServicesTest, TheIdIsKeptAndADamagedOrFullDiskStillGivesOne)
{
    const std::string id = NimJni::GetDeviceId();
    // Another seed would draw another id, so getting the same one shows that it came from the
    // disk.
    m_options.seed = 2;
    Restart();
    EXPECT_EQ(NimJni::GetDeviceId(), id);

    Restart();
    Files::Write(Files::DataPath("installation.json"), "[junk");
    FillTheDisk();
    const std::string another = NimJni::GetDeviceId();
    // The new id cannot be saved, but it has to stay the same for the rest of the run.
    EXPECT_THAT(another, AllOf(MatchesRegex("[0-9a-f]{32}"), Ne(id), Eq(NimJni::GetDeviceId())));
}

TEST_F(ServicesTest, OpenDaysAreCalendarDays)
{
    // Two minutes over midnight make a new day, while sixteen hours within one day do not.
    // Skipping 2 January still adds a day to the total, but the row starts again at 1.
    const struct {
        DateTime now;
        int days;
        int inARow;
    } visits[] = {
        {{{2026, 12, 31}, 8}, 1, 1},
        {{{2026, 12, 31}, 23, 59}, 1, 1},
        {{{2027, 1, 1}, 0, 1}, 2, 2},
        {{{2027, 1, 3}, 0, 1}, 3, 1},
    };
    for (const auto& visit : visits) {
        Restart();
        // The date is set after the restart and before the first question, so the visit is counted
        // on that day.
        Calendar::S().Set(visit.now);
        EXPECT_EQ(KelSta::GetAppOpenDays(), visit.days) << visit.now.Text();
        EXPECT_EQ(KelSta::GetAppOpenDaysCont(), visit.inARow) << visit.now.Text();
    }
}

TEST_F(ServicesTest, NotificationsAreReplacedAndCancelledById)
{
    SetSetting("callLog", m_folder / "calls.jsonl");
    // The next call has the same id, 1, and takes its place. The one with id 2 is cancelled, and
    // the last is not due within this test, so a single notification is left.
    NimJni::SetNotification("replaced", "", 1, 1);
    NimJni::SetNotification("body", "title", 2, 1);
    NimJni::SetNotification("cancelled", "", 1, 2);
    NimJni::CancelNotification(2);
    NimJni::SetNotification("later", "", 60, 3);
    // Marks the end of the log so far, so that only lines added after it are compared.
    const size_t seen = Files::Read(m_folder / "calls.jsonl")->size();

    App().SetPaused(true);
    RunFor(3);
    // The game time stands still in the background, and the line has it.
    const std::string added = Files::Read(m_folder / "calls.jsonl")->substr(seen);
    const Json time = Json::Parse(added).value_or(Json())["time"];
    EXPECT_NEAR(time.AsNumber().value_or(-1), Time::Game(), 0.001);
    // The time cannot be known exactly, so it is put back as it was read. Everything else has to
    // match to the letter, as one line.
    EXPECT_EQ(added,
        R"({"time":)" + time.Text() +
            R"(,"class":"Desktop","method":"notify","args":["title","body"]})"
            "\n");
}

TEST_F(ServicesTest, TheAlbumNeverOverwritesAndOwnsUpToAFailure)
{
    Calendar::S().Set({{2026, 5, 1}, 12});
    Files::Write(m_folder / "share.png", "first");
    KelVeskShare::ShareViaAlbum(m_folder / "share.png");
    KelVeskShare::ShareViaAlbum(m_folder / "share.png");
    EXPECT_FALSE(Scene::S().FindNode("Toast"));

    FillTheDisk();
    KelVeskShare::ShareViaAlbum(m_folder / "share.png");
    EXPECT_TRUE(Scene::S().FindNode("Toast"));
    // The second share fell into the same second and got a number. The third failed and must leave
    // no half-written file.
    EXPECT_THAT(Files::List(Files::DataPath("Album")),
        UnorderedElementsAre("Pellamor 2026-05-01 12-00-00.png", "Pellamor 2026-05-01 12-00-00 (2).png"));
}

TEST_F(ServicesTest, TheBackupIsAFileAndAFailureIsAReply)
{
    std::vector<bool> results;
    KelCloud::S().eventPushDeviceData.Add(this, [&](const auto& reply) { results.push_back(reply.IsSucceed()); });
    KelCloud::Start("key");
    KelCloud::PushDeviceData("../device", "kept");
    FillTheDisk();
    KelCloud::PushDeviceData("../device", "lost");
    // The replies wait for the next frame, even the one for the failure.
    EXPECT_THAT(results, IsEmpty());

    Tick();
    EXPECT_THAT(results, ElementsAre(true, false));
    // The id is kept as plain text within the file, and the failed push has left the earlier
    // backup whole.
    EXPECT_EQ(Files::Read(Files::DataPath("backup.json")), R"({"deviceId":"../device","data":"kept"})");
}

} // namespace
