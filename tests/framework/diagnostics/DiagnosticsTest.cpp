/*
 * Feeds exceptions to the crash reporter and frame rates to the monitor, then checks the calls
 * that reach the platform, the storage event and whether the app quits. Exceptions are written
 * straight to the log stream, which the reporter listens to. Both fixtures launch the app anew on
 * Restart, so settings must be in place before it, while stored values such as the lowest rate
 * must outlast it.
 */
#include "engine/core/Error.h"
#include "engine/ui/Text.h"
#include "framework/diagnostics/CalculateFPS.h"
#include "framework/diagnostics/CrashReporter.h"
#include "support/PluginTest.h"

namespace Zeltor {
namespace {

using testing::ElementsAre;

class CrashReporterTest : public Testing::PluginTest {
protected:
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        Scene::S().AddRoot("Reporter").Add<CrashReporter>();
        // Counts the storage event, which takes the place of a report and of quitting when the
        // storage fails.
        CrashReporter::OnIOExceptionEvent().Add(this, [this] { ++m_storageFailures; });
    }

    void LogException(std::string message, std::string trace)
    {
        LogStream::S().written({LogKind::Exception, std::move(message), std::move(trace)});
        TakeExceptions();
    }

    int m_storageFailures = 0;
};

TEST_F(CrashReporterTest, WhatAnExceptionLeadsTo)
{
    struct Case {
        const char* setting;
        Json value;
        const char* message;
        const char* trace;
        std::tuple<int, int, bool> reportsEventsAndQuit;
    };
    // The three results are reports, storage events and whether the app quits. A match in
    // CrashDiscards suppresses the report but still quits, whereas an ignored exception does
    // neither. Switching reports off silences the storage event as well.
    const Case cases[] = {{"", {}, "Oops: x", "Game::Play", {1, 0, true}},
        {"", {}, "IOError: full", "Game::Save", {0, 1, false}},
        {"", {}, "AccessDeniedError: read-only", "Game::Save", {0, 1, false}},
        {"", {}, "Oops: x", "Engine::Json::Parse", {0, 0, false}},
        {"CrashExceptionIgnores", ",Oops", "Oops: x", "Game::Play", {0, 0, false}},
        {"CrashDiscards", "Ads,Game", "Oops: x", "Game::Play", {0, 0, true}},
        {"CrashReportOn", false, "IOError: full", "Game::Save", {0, 0, false}},
        {"CrashReportOn", false, "Oops: x", "Game::Play", {0, 0, false}}};

    for (const Case& test : cases) {
        // The settings are replaced before the restart, so that the launch reads them. The calls
        // are cleared after it, so that those of the launch are not counted.
        m_settings = Json::MakeObject({{"remote", Json::MakeObject({{test.setting, test.value}})}});
        Restart();
        m_calls.clear();
        m_storageFailures = 0;

        LogException(test.message, test.trace);
        // Quitting waits a while after the exception: it must not have come at 0.7 seconds, but
        // must have by 0.9.
        RunFor(0.7f);
        EXPECT_FALSE(App().IsQuitRequested());
        RunFor(0.2f);
        EXPECT_EQ(
            std::tuple(CallCount("onEvent"), m_storageFailures, App().IsQuitRequested()), test.reportsEventsAndQuit)
            << test.setting << " " << test.message << " " << test.trace;
    }
}

TEST_F(CrashReporterTest, AReportHoldsTheFirstLinesAndATestBuildLogsThemAll)
{
    SwitchOn("DebuggerLog");
    SetRemote("CrashLines", 2);
    LogException("Oops", "a\nb\nc");
    // CrashLines cuts the reported trace to its first two lines, while the test data keeps all
    // three.
    EXPECT_THAT(Calls("onEvent"), ElementsAre(Json::Array{1000, -1, R"({"msg":"Oops","trace":"a\nb"})"}));
    EXPECT_THAT(Calls("logTestData"),
        ElementsAre(Json::Array{R"({"folder":"crash","data":{"msg":"Oops","stackTrace":"a\nb\nc"}})"}));
    EXPECT_TRUE(Logged("********** BEGIN STACK **********"));
}

TEST_F(CrashReporterTest, AListenerThatThrowsDoesNotBringItDown)
{
    // The throw must stay inside the reporter, and must not raise the storage event a second time:
    // the count stays at 1.
    CrashReporter::OnIOExceptionEvent().Add(this, [] { throw Error("IOError", "again"); });
    LogException("IOError: full", "Game::Save");
    EXPECT_EQ(m_storageFailures, 1);
}

class CalculateFPSTest : public Testing::PluginTest {
protected:
    static CalculateFPS& AddMonitor() { return Scene::S().AddRoot("Monitor").Add<CalculateFPS>(); }
};

TEST_F(CalculateFPSTest, KeepsEveryNewLowAndReportsThreeARun)
{
    CalculateFPS& monitor = AddMonitor();
    // The first value, 45, brings no report, and 39 is no new low after 38. The lows 38, 35 and 30
    // use up the three reports; 20 is still kept, as the restart shows.
    for (const float average : {45.0f, 38.0f, 39.0f, 35.0f, 30.0f, 20.0f})
        monitor.SetAverageFps(average);
    EXPECT_THAT(Calls("onUserData"),
        ElementsAre(Json::Array{R"({"fps":38})"}, Json::Array{R"({"fps":35})"}, Json::Array{R"({"fps":30})"}));

    Restart();
    EXPECT_EQ(AddMonitor().AverageFps(), 20);
}

TEST_F(CalculateFPSTest, MeasuresTheForegroundOnlyAndShowsTheRate)
{
    CalculateFPS& monitor = AddMonitor();
    monitor.drawOnGUI = true;
    RunFor(0.5f);
    App().SetPaused(true);
    // These ten seconds pass in the background. If they counted, the average below could not be
    // 32.
    RunFor(10);
    App().SetPaused(false);
    // A step of 1/32 is exact in binary, so the 200 frames, 6.25 seconds in all, give a rate of
    // exactly 32.
    for (int frame = 0; frame < 200; ++frame)
        App().Tick(1.0f / 32);

    EXPECT_EQ(monitor.AverageFps(), 32);
    EXPECT_EQ(Scene::S().FindComponent<Text>()->GetText(), "Fps: 32 Average: 32");
}

TEST_F(CalculateFPSTest, TheRateLeavesTheScreenWhileItIsSwitchedOff)
{
    CalculateFPS& monitor = AddMonitor();
    monitor.drawOnGUI = true;
    // Lets the label come into being before it is looked up.
    RunFor(1.5f);
    const Node& label = Scene::S().FindComponent<Text>()->GetNode();

    // The label is hidden and shown again, not destroyed, so the reference to its node holds
    // through both rounds.
    for (const bool isDrawn : {false, true}) {
        monitor.drawOnGUI = isDrawn;
        Tick();
        EXPECT_EQ(label.IsActive(), isDrawn);
    }
}

} // namespace
} // namespace Zeltor
