/*
 * Checks what the game's configuration answers when remote settings are missing, unusable or in
 * force. Each launch adds a fresh RynGameConfig and sets the country to DE; a test then sets
 * remote values and asks again, so the getters have to follow a change without a restart.
 * Placements are asked for by number, while their remote keys carry a name such as fs_leave. The
 * last test covers the loader of the shipped bundles.
 */
#include "framework/config/RynGameConfig.h"

#include "framework/Prelude.h"
#include "framework/config/RynConst.h"
#include "framework/config/RynResourcesLoader.h"
#include "support/PluginTest.h"

namespace Zeltor {
namespace {

class RynGameConfigTest : public Testing::PluginTest {
protected:
    // Runs the base's launch first, and sets the country after the configuration has been added.
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        Scene::S().AddRoot("Global").Add<RynGameConfig>();
        SetSetting("country", "DE");
    }

    static RynGameConfig& Config() { return RynGameConfig::Current(); }
};

TEST_F(RynGameConfigTest, NumbersAreCutAndUnusableOnesFallBack)
{
    // The fraction is cut, not rounded, and only 1 means on: 1.9 becomes 1 and is on, 0.99 becomes
    // 0 and is off, and so is 2.
    for (const auto& [value, isOn] : {std::pair{1.9, true}, {2, false}, {0.99, false}, {1e30, false}}) {
        SetRemote("07_ISAuditedVersion", value);
        EXPECT_EQ(Config().GetISAuditedVersion(), isOn) << value;
    }
    // A text where a number is expected gives the default, 3, just as a NaN below gives 60.
    SetRemote("resultBoxAppearInterval", "often");
    EXPECT_EQ(Config().GetResultBoxAppearInterval(), 3);
    EXPECT_EQ(RynAppConfig::GetGameFunctionSettingString("unset", std::nullopt), std::nullopt);
    EXPECT_EQ(Config().GetMoreGameEntranceLevelLimit(), 1);
    EXPECT_EQ(Config().CardPickT1PickNums().value().size(), 4);
    EXPECT_EQ(Config().LibraryShowCategoryTypes().size(), 10);

    SetRemote("dt_resumenative", std::nan(""));
    EXPECT_EQ(Config().GetPauseFullScreenTime(), 60);
}

TEST_F(RynGameConfigTest, ATestSwitchOnlyChangesTheNotificationSettingsDefault)
{
    EXPECT_FALSE(Config().NotificationSettingIsOpen());
    // The switch turns the default on, but a remote value, even false, goes before the default.
    SwitchOn("NotificationSettingTest");
    EXPECT_TRUE(Config().NotificationSettingIsOpen());
    SetRemote("NotificationSettingIsOpen", false);
    EXPECT_FALSE(Config().NotificationSettingIsOpen());
}

TEST_F(RynGameConfigTest, TheRatingChanceGoesByCountryUnlessTheInstallIsOrganic)
{
    SetRemote("69_RateInStoreProb", 10);
    // The install counts as organic until the answer is changed below, and then neither the
    // country nor the remote 10 matters.
    EXPECT_EQ(Config().GetRateInStoreProb(), 100);

    SetAnswer("isOrganic", false);
    // Country codes are compared with their case, so "de" does not match DE. A list without a
    // usable entry for the country falls back to the general chance of 10.
    for (const auto& [text, chance] : {std::pair{"[US:30,DE:70]", 70}, {"[de:70]", 10}, {"[DE:x]", 10}, {"[", 10}}) {
        SetRemote("69_RateInStoreCountry", text);
        EXPECT_EQ(Config().GetRateInStoreProb(), chance) << text;
    }
}

TEST_F(RynGameConfigTest, EveryPlacementOfTheGameIsOnAndTriesItsOwnKindFirst)
{
    const std::map<AdType, std::vector<int>> placements{{AdType::Banner, {1}}, {AdType::BBanner, {22}},
        {AdType::Interstitial, {4, 6, 8, 23, 32, 44, 50, 51}},
        {AdType::RewardedVideo, {25, 26, 28, 34, 37, 39, 40, 41, 42, 45, 47, 52}}};
    for (const auto& [type, ids] : placements) {
        for (const int id : ids) {
            EXPECT_TRUE(Config().GetAdSwitchConfig(id)) << id;
            EXPECT_GE(Config().GetAdOpenLevelConfig(id), 1) << id;
            // The first type in the first cell is the one tried first, and it has to be the
            // placement's own kind.
            EXPECT_EQ(Config().GetAdFillPolicy(id).value().sortedAdPolicieCells.at(0).sortedAdTypes.at(0), type) << id;
        }
    }
    // Shipped fill policies must all be readable; one that is not would be logged as skipped.
    EXPECT_FALSE(Logged("Skipped"));
}

TEST_F(RynGameConfigTest, AnUnknownPlacementIsOff)
{
    EXPECT_FALSE(Config().GetAdSwitchConfig(999));
    EXPECT_EQ(Config().GetAdOpenLevelConfig(999), 0);
    EXPECT_EQ(Config().GetAdDelay(999), 0);
    // Even an unknown placement requires one ad, not none, and -1 is its platform filter.
    EXPECT_EQ(Config().GetAdRequireNums(999), 1);
    EXPECT_EQ(Config().GetAdPlatformFilter(999), -1);
    EXPECT_EQ(Config().GetAdCoolDownPolicy(999).cdType, AdCoolDownPolicy::Type::None);
    EXPECT_FALSE(Config().GetAdFillPolicy(999));
}

TEST_F(RynGameConfigTest, RemoteValuesOverrideAPlacementsRules)
{
    // Placement 8 reads the keys that end in fs_leave. The delay keeps its fraction, the required
    // number is cut from 2.7 to 2, and a filter of 1e30 stops at the largest 64-bit integer.
    SetRemote("is_fs_leave", false);
    SetRemote("st_fs_leave", 12);
    SetRemote("dt_fs_leave", 1.5);
    SetRemote("rn_fs_leave", 2.7);
    SetRemote("pf_fs_leave", 1e30);
    EXPECT_FALSE(Config().GetAdSwitchConfig(8));
    EXPECT_EQ(Config().GetAdOpenLevelConfig(8), 12);
    EXPECT_EQ(Config().GetAdDelay(8), 1.5f);
    EXPECT_EQ(Config().GetAdRequireNums(8), 2);
    EXPECT_EQ(Config().GetAdPlatformFilter(8), INT64_MAX);

    using enum AdCoolDownPolicy::Type;
    // Asks for the policy anew at each call, so every check sees the remote values set just before
    // it.
    const auto coolDown = [] {
        const AdCoolDownPolicy policy = Config().GetAdCoolDownPolicy(8);
        return std::tuple(policy.cdName, policy.cdType, policy.cdValue);
    };
    EXPECT_THAT(coolDown(), testing::FieldsAre("fullscreen", Times, 60));
    // A name without a policy of its own gives no cool-down. Once "2:3" is stored under that name,
    // 2 selects Deals and 3 is the value; a text that cannot be read gives none again.
    SetRemote("cd_fs_leave", "own");
    EXPECT_THAT(coolDown(), testing::FieldsAre("own", None, 0));
    SetRemote("ad_policy_cd_own", "2:3");
    EXPECT_THAT(coolDown(), testing::FieldsAre("own", Deals, 3));
    SetRemote("ad_policy_cd_own", "abc");
    EXPECT_THAT(coolDown(), testing::FieldsAre("own", None, 0));
}

TEST_F(RynGameConfigTest, TheNarrowestFillKeyWins)
{
    // The keys are set from the widest to the narrowest, and each must win over those already set.
    // The placement's own name for all countries therefore goes before the common key for the
    // country.
    for (const std::string key : {"fill_fs_common_ALL", "fill_fs_common_DE", "fill_fs_leave_ALL", "fill_fs_leave_DE"}) {
        SetRemote(key, key + "-policy");
        SetRemote("ad_policy_fill_" + key + "-policy", "[fs:1]");
        EXPECT_EQ(Config().GetAdFillPolicy(8).value().policyName, key + "-policy");
    }
    SetRemote("fill_rv_common_DE", "video");
    // This text names an unknown ad type, so it is logged and skipped, and the getter still
    // answers with a policy.
    SetRemote("ad_policy_fill_videoonly", "[unknown:1]");
    EXPECT_EQ(Config().GetAdFillPolicy(37).value().policyName, "videoonly");
    EXPECT_TRUE(Logged("Skipped the fill policy [unknown:1]"));
}

TEST_F(RynGameConfigTest, OnlyFurtherNativeThemesAreRemote)
{
    // Theme 2 keeps its shipped colours whatever the remote text says. Theme 3 is an empty object
    // and counts as none, while theme 4 comes back as it was written.
    SetRemote("native_theme2", R"({"a":1})");
    SetRemote("native_theme3", "{}");
    SetRemote("native_theme4", R"({"a":1})");
    EXPECT_EQ(Json::Parse(Config().GetNativeThemeById(2).value()).value()["color"]["cta_bg"], Json(15264494));
    EXPECT_EQ(Config().GetNativeThemeById(3), std::nullopt);
    EXPECT_EQ(Config().GetNativeThemeById(4), R"({"a":1})");
}

TEST_F(RynGameConfigTest, AShippedBundleStaysOpenUntilItIsUnloaded)
{
    RynResourcesLoader& loader = RynResourcesLoader::GetInstance();
    const Ref<TextAsset> table = loader.LoadAsset<TextAsset>(RynConst::kABDatas, "AdType");
    ASSERT_TRUE(table);
    // A second load returns the same object, not another copy.
    EXPECT_EQ(loader.LoadAsset<TextAsset>(RynConst::kABDatas, "AdType"), table);
    EXPECT_FALSE(loader.LoadAsset<TextAsset>("missing", "AdType"));
    EXPECT_FALSE(loader.HasLoadAssetBundle("missing"));

    EXPECT_FALSE(loader.LoadAsset<Asset>("missing", "BGM"));
    // An entry in this map lets a load succeed for a bundle name that has just failed.
    loader.abNameToResName["missing"] = "built-in";
    EXPECT_TRUE(loader.LoadAsset<Asset>("missing", "BGM"));

    loader.UnloadAssetBundle(RynConst::kABDatas);
    // Unloading destroys the bundle's assets, and the reference turns empty instead of dangling.
    EXPECT_FALSE(table);
}

} // namespace
} // namespace Zeltor
