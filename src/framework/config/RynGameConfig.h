#pragma once

#include "engine/scene/Component.h"
#include "framework/config/AdRuleTables.h"
#include "framework/config/RynAppConfig.h"

/// One getter for each remote setting of the game, with its default, and the rules of each ad placement. It lives on
/// the persistent node "Global".
class RynGameConfig : public Engine::Component {
public:
    using AdCoolDownPolicy = Zeltor::AdCoolDownPolicy;
    using AdFillPolicy = Zeltor::AdFillPolicy;
    using AdFillPolicyCell = Zeltor::AdFillPolicyCell;

    /// Throws while there is none.
    static RynGameConfig& Current();
    static RynGameConfig* Find();

    // Updates.
    bool GetISAuditedVersion() const { return Remote::GetFlag("07_ISAuditedVersion", false); }
    std::string GetCurrentVersion() const { return Text("01_CurrentVersion", "1.0.0"); }
    std::string GetForceUpdateMinVersion() const { return Text("01_ForceUpdateMinVersion", "1.0.0"); }
    int GetUpdateBonusNextVersion() const { return Remote::GetInt("46_UpdateBonusNextVersion", 75); }
    int GetUpdateBonusThisVersion() const { return Remote::GetInt("46_UpdateBonusThisVersion", 75); }

    // Rewards and ad pacing.
    float GetPauseFullScreenTime() const { return Remote::GetGameFunctionSettingFloat("dt_resumenative", 60); }
    int GetOneDayMaxVideoCount() const { return Remote::GetInt("st_onedaymaxvideo", 9999); }
    int GetResultBoxAppearInterval() const { return Remote::GetInt("resultBoxAppearInterval", 3); }
    bool GetShareHasReward() const { return Remote::GetGameFunctionSettingBool("ShareHasReawrd", true); }
    static bool IsOpenADBreakAward() { return Remote::GetGameFunctionSettingBool("IsOpenADBreakAward", false); }

    // Rating: the percent chance that one of fewer than five stars, or of five, leads to the store.
    bool GetAutoShowRate() const { return false; }
    int GetRateInStoreProb() const;
    int GetRate5StarInStoreProb() const;

    // Cross-promotion.
    int GetShowMoreGameDayLimit() const { return Remote::GetInt("ShowMoreGameDayLimit", -1); }
    int GetMoreGameStartCacheLevelLimit() const { return Remote::GetInt("MoreGameStartCacheLevelLimit", 5); }
    int GetBannerStartCacheLevelLimit() const { return Remote::GetInt("BannerStartCacheLevelLimit", 5); }
    int GetMoreGameEntranceLevelLimit() const { return Remote::GetInt("MoreGameEntranceLevelLimit", 1); }

    /// Off unless the test switch "NotificationSettingTest" or the setting says otherwise.
    bool NotificationSettingIsOpen() const;

    // The library.
    bool IsUnloadAllBundleUpdate() const { return Remote::GetFlag("UnloadAllBundleUpdate", true); }
    /// Values of `CategoryType`.
    std::vector<int> LibraryShowCategoryTypes() const;
    int CardPickT1TypeNum() const { return Remote::GetInt("CardPickT1Num", 4); }
    /// Four lists of quotas for each key; nothing when the setting is malformed.
    std::optional<Zeltor::SettingTexts::PickQuotas> CardPickT1PickNums() const;

    // Ad placements. One that the tables do not know is off.
    bool GetAdSwitchConfig(int adId);
    int GetAdOpenLevelConfig(int adId);
    /// Seconds.
    float GetAdDelay(int adId);
    int GetAdRequireNums(int adId);
    /// A bit for each ad network; -1 allows all.
    int64_t GetAdPlatformFilter(int adId);
    AdCoolDownPolicy GetAdCoolDownPolicy(int adId);
    std::optional<AdFillPolicy> GetAdFillPolicy(int adId);
    /// JSON for the ads library. Themes 1 and 2 are built in.
    std::optional<std::string> GetNativeThemeById(int themeId) const;

    static std::string GetFillPolicyS3Key(
        std::string_view adShortType, std::string_view adName, std::string_view countryCode);
    std::optional<AdFillPolicy> ParseStrToAdFillPolicy(std::string_view text);
    /// The shipped tables, read on first use.
    const Zeltor::AdRuleTables& ReadDefaultAdConfig();

private:
    using Remote = RynAppConfig;

    static std::string Text(std::string_view key, std::string_view fallback = {})
    {
        return Remote::GetGameFunctionSettingString(key, fallback);
    }

    void OnCreate() override;

    /// As "is_rv_shop"; nothing for an unknown placement.
    std::optional<std::string> RemoteKey(std::string_view prefix, int adId);
    std::string FillPolicyName(int adId);

    std::optional<Zeltor::AdRuleTables> m_adRules;
};
