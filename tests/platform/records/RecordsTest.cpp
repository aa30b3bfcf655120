#include "engine/storage/Preferences.h"
#include "platform/records/RynAdjust.h"
#include "platform/records/RynStaRecord.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using namespace testing;
using RecordsTest = Testing::PluginTest;

TEST_F(RecordsTest, ARecordsValueTravelsAsText)
{
    RynStaRecord::ReportEvent(2008, "ids", "");
    RynStaRecord::ReportEvent(2008, "", "1");
    RynStaRecord::ReportEvent(2023, "colorData", R"({"id":1})");
    EXPECT_THAT(Calls("onEvent"), ElementsAre(Json::Array{2023, -1, R"({"colorData":"{\"id\":1}"})"}));
}

TEST_F(RecordsTest, LevelMilestones)
{
    SetSetting("attributionTokens.level50", "abc123");
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {R"(setEvent["level2",""])"}},
        {4, {}},
        {5,
            {R"(logEvent["level5",""])", R"(analyticsLogEvent["level5",""])", R"(adjustTrackEvent["lvl005"])",
                R"(setEvent["level5",""])"}},
        {50, {R"(logEvent["level50",""])", R"(analyticsLogEvent["level50",""])", R"(adjustTrackEvent["abc123"])"}},
    };
    for (const auto& [level, calls] : cases) {
        RynStaRecord::OnEventLevelPassed(level);
        EXPECT_EQ(TakeCalls(), calls) << level;
    }
}

TEST_F(RecordsTest, ADayIsReportedOnceEvenAcrossRuns)
{
    for (const int days : {11, 14, 14}) {
        SetAnswer("getAppOpenDays", days);
        RynStaRecord::OnEventAppOpen();
        Restart();
        EXPECT_EQ(RynStaRecord::LastOpenDays(), days);
    }
    EXPECT_THAT(CallTexts("logEvent"), ElementsAre(R"(["day14",""])"));
    EXPECT_THAT(CallTexts("adjustTrackEvent"), ElementsAre(R"(["day014"])"));
}

TEST_F(RecordsTest, OnlySocialInstallsTrackTheirAds)
{
    for (const std::string network : {"", "Organic", "Off-FACEBOOK Installs", "unAttributed"}) {
        Restart();
        m_calls.clear();
        SetAnswer("adjustGetAttrNetwork", network);
        RynStaRecord::OnEventAdRewarded(KelSta::AdType::Rewardedvideo);
        RynStaRecord::OnEventAdPresent(KelSta::AdType::Banner);
        RynStaRecord::OnEventAdPresent(KelSta::AdType::Native);
        EXPECT_EQ(CallCount("adjustTrackEvent"), network.empty() || network == "Organic" ? 0 : 2) << network;
    }
}

TEST_F(RecordsTest, RemoteTokensNameTheAttributionEvents)
{
    for (const std::string name : {"play_fail", "play_hwin", "full_present", "video_reward"})
        SetRemote("adjust_" + name, name);
    Preferences::SetString("ab_version", "1.0.0.1");

    RynAdjust::Launch();
    RynAdjust::Launch();
    RynAdjust::EnterGame();
    RynAdjust::FinishGame(true, false);
    RynAdjust::FinishGame(true, true);
    RynAdjust::FinishGame(false, true);
    for (const char* message : {"onBannerShown", "onInterstitialShown", "onRewardedVideoCompleted"})
        SendMessage(message);

    EXPECT_THAT(Calls("adjustTrackEventCallback"), ElementsAre(Json::Array{"launch", R"({"ab_version":"1.0.0.1"})"}));
    EXPECT_THAT(CallTexts("adjustTrackEvent"),
        ElementsAre(R"(["play_hwin"])", R"(["play_fail"])", R"(["full_present"])", R"(["video_reward"])"));
}

} // namespace
