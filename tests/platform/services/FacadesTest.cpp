#include "engine/core/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/Platform.h"
#include "platform/services/KelCB.h"
#include "platform/services/KelCloud.h"
#include "platform/services/KelPermissions.h"
#include "platform/services/KelSta.h"
#include "platform/services/KelVeskShare.h"
#include "platform/services/RynShare.h"
#include "platform/services/SDKAdjust.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using namespace testing;
using FacadesTest = Testing::PluginTest;

TEST_F(FacadesTest, ConsentIsAskedOnceWhateverTheAnswer)
{
    SetSetting("ads.consent", true);
    SetAnswer("showConsent", nullptr);
    std::vector<bool> answers;
    KelAd::S().eventConsentDimiss.Add(this, [&](bool consent) { answers.push_back(consent); });
    ASSERT_TRUE(KelAd::NeedConsent());

    KelAd::ShowConsent();
    KelAd::ShowConsent();
    SendMessage("onConsentDismissWithResult", "0");
    SendMessage("onConsentDismissWithResult", "1");
    EXPECT_THAT(answers, ElementsAre(false));

    Restart();
    m_calls.clear();
    EXPECT_FALSE(KelAd::NeedConsent());
    EXPECT_THAT(m_calls, IsEmpty());
}

TEST_F(FacadesTest, AnUpgradeSkipsConsentUnlessSomethingIsStored)
{
    Preferences::SetInt("ad_gdpr", 0);
    KelAd::OnAppUpdate();
    EXPECT_FALSE(KelAd::HasConsent());

    Preferences::DeleteKey("ad_gdpr");
    KelAd::OnAppUpdate();
    EXPECT_TRUE(KelAd::HasConsent());
}

TEST_F(FacadesTest, TheABVersionCarriesSwitches)
{
    EXPECT_FALSE(KelSta::IsStarted());
    EXPECT_FALSE(KelSta::IsABVersionOn(0));

    KelSta::Start(Platform::ApplicationKey(), "device", "1.2.3.1.0", "", "");
    EXPECT_EQ(KelSta::GetAppId(), "pellamorvarnu");
    EXPECT_EQ(KelSta::GetAppVersionOfABVersion(), "1.2.3");
    for (const int index : {-1, 3, 4, 9})
        EXPECT_EQ(KelSta::IsABVersionOn(index), index == 3) << index;

    KelSta::SetABVersionByCloud("1.2");
    EXPECT_EQ(KelSta::GetAppVersionOfABVersion(), "");
    SetSetting("keys.application", "another");
    EXPECT_EQ(Platform::ApplicationKey(), "another");
}

TEST_F(FacadesTest, AttributionIsKeptOnceThereIsOne)
{
    SetAnswer("adjustGetAttribution", "{}");
    EXPECT_FALSE(SDKAdjust::AdjustGetAttribution());

    SetAnswer("adjustGetAttribution", R"({"network":"n","campaign":4})");
    const auto first = SDKAdjust::AdjustGetAttribution().value();
    EXPECT_EQ(first.network, "n");
    EXPECT_EQ(first.campaign, std::nullopt);
    EXPECT_EQ(first.adid, "");

    SendMessage("onDataDidChange", R"({"key":"attribution","data":{"adid":"a"}})");
    EXPECT_EQ(SDKAdjust::AdjustGetAttribution()->adid, "a");
    EXPECT_EQ(SDKAdjust::AdjustGetAttribution()->network, "");
    EXPECT_EQ(CallCount("adjustGetAttribution"), 2);
}

TEST_F(FacadesTest, CloudRepliesSayWhetherTheyWorked)
{
    const struct {
        const char* reply;
        int errorCode;
        bool isSucceed;
    } cases[] = {
        {R"({"errcode":0})", 0, true},
        {R"({"err":""})", 0, true},
        {R"({"err":"full"})", 0, false},
        {R"({"errcode":3})", 3, false},
        {"[]", -1, false},
        {"junk", -1, false},
        {"", -1, false},
    };
    std::vector<KelCloud::CloudData> replies;
    KelCloud::S().eventPushDeviceData.Add(this, [&](const KelCloud::CloudData& reply) { replies.push_back(reply); });
    KelCloud::Start("key");
    KelCloud::Start("key");

    for (const auto& each : cases) {
        replies.clear();
        SendMessage("onCloudPushDeviceData", each.reply);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].errorCode, each.errorCode) << each.reply;
        EXPECT_EQ(replies[0].IsSucceed(), each.isSucceed) << each.reply;
    }
}

TEST_F(FacadesTest, OnlyANumberIsAPermissionsStatus)
{
    std::vector<KelPermissions::Statuses> results;
    KelPermissions::S().eventResult.Add(this, [&](const auto& statuses) { results.push_back(statuses); });
    KelPermissions::RequestPermissions("a");
    SendMessage("onRequestPermissionsResult", R"({"a":0,"b":"0"})");
    SendMessage("onRequestPermissionsResult", "[0]");
    EXPECT_THAT(results, ElementsAre(ElementsAre(Pair("a", 0), Pair("b", -1)), IsEmpty()));
}

TEST_F(FacadesTest, PromotedGamesAreListedAndTracked)
{
    SetAnswer(
        "getMoreGames", R"([{"name":"A","adjust_tracker":"t","adjust_creative":"c","c_tag":2},null,{"name":"B"}])");
    EXPECT_THAT(KelCB::GetMoreGames(), IsEmpty());
    SetAnswer("hasMore", true);
    const auto games = KelCB::GetMoreGames();
    ASSERT_EQ(games.size(), 2u);
    m_calls.clear();

    KelCB::OnMoreGameItemDidPresent(games[1]);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    KelCB::OnMoreGameItemDidPresent(games[0]);
    EXPECT_THAT(TakeCalls(), Contains(HasSubstr(".example/impression/{tracker}?campaign={campaign_macro}&")));
    KelCB::OnMoreGameItemDidClick(games[0]);
    EXPECT_THAT(TakeCalls(),
        ElementsAre("getAppID[]", EndsWith(R"({fireadid}","t","com.quennic.pellamor.varnu","more","c"])"),
            AllOf(StartsWith("onMoreItemDidClick"), HasSubstr(R"(\"c_tag\":2)"))));
}

TEST_F(FacadesTest, AnInvitationReportsItsOwnShareOnly)
{
    std::vector<bool> results;
    RynShare::S().eventMessengerShare.Add(this, [&](bool succeed) { results.push_back(succeed); });
    SetAnswer("shareViaOS", nullptr);

    RynShare::Share2Messenger();
    RynShare::Share2Messenger();
    EXPECT_THAT(CallTexts("shareViaOS")[0], ContainsRegex(R"(Pellamor.*","https://[a-z.]+\.example/","")"));
    SendMessage("onVeskShareResult", "True");
    SendMessage("onVeskShareResult", "true");
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(FacadesTest, TheFeedbackMailIsEscaped)
{
    Device::S().model = "A+B & Co";
    Device::S().operatingSystem = "Linux";
    Preferences::SetString("Task_15_CachedDeviceId", "id7");
    RynShare::Feedback2Mail();
    EXPECT_THAT(m_openedLinks,
        ElementsAre(AllOf(StartsWith("mailto:support@pellamor.example?subject=Feedback%20on%20Pellamor%201."),
            EndsWith("%0A%0Aid7%0A%20A%2BB%20%26%20Co%20Linux%20com.quennic.pellamor.varnu"))));
}

} // namespace
