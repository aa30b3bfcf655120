/*
 * Resolves what may be set for an ad placement: a numeric id is looked up in the shipped tables,
 * its row gives the name of a remote setting, and the shipped value serves when that setting is
 * absent. The getters go through `ReadDefaultAdConfig`, which parses the tables on the first call
 * and keeps them in the component. Switches, levels, delays and counts take one lookup. Cool-down
 * and fill policies take two: first the name of a policy, then the policy stored under that name.
 */
#include "framework/config/RynConst.h"
#include "framework/config/RynGameConfig.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/Log.h"
#include "framework/util/JsonHelper.h"
#include "platform/bridge/NimJni.h"

using namespace Zeltor;

namespace {

// As a bit mask, -1 has every bit set. `GetAdPlatformFilter` also uses it as the mark of a setting
// that is not there.
constexpr int kAnyPlatform = -1;

constexpr std::string_view kDarkTheme =
    R"({"color":{"bg":1776411,"title":12500670,"content":9145227,"cta":1923343,"margin":12632256},)"
    R"("font":{"title":13,"content":9,"cta":15},)"
    R"("layout":{"cta":1,"sx":10,"sy":10,"margin":2,"header":0.1,"middle":0.68,"tails":0.22,"model":1}})";

constexpr std::string_view kLightTheme =
    R"({"color":{"bg":16777215,"title":0,"content":9145227,"cta":0,"cta_bg":15264494,"margin":12632256},)"
    R"("font":{"title":11,"content":9,"cta":15},)"
    R"("layout":{"cta":1,"sx":5,"sy":5,"margin":2,"header":0.16,"middle":0.68,"tails":0.16,"model":0}})";

// A missing row gives `fallback`, or else false, 0 or an empty value. `type_identity_t` keeps the
// fallback out of type deduction, so that an int can be passed for a table of 64-bit values.
template <class Key, class Value>
Value ValueOr(const std::map<Key, Value>& table, const Key& key, std::type_identity_t<Value> fallback = {})
{
    const auto row = table.find(key);
    return row == table.end() ? fallback : row->second;
}

} // namespace

bool RynGameConfig::GetAdSwitchConfig(int adId)
{
    const auto key = RemoteKey("is", adId);
    return key && Remote::GetGameFunctionSettingBool(*key, ValueOr(ReadDefaultAdConfig().switches, adId));
}

int RynGameConfig::GetAdOpenLevelConfig(int adId)
{
    const auto key = RemoteKey("st", adId);
    return key ? Remote::GetInt(*key, ValueOr(ReadDefaultAdConfig().openLevels, adId)) : 0;
}

float RynGameConfig::GetAdDelay(int adId)
{
    const auto key = RemoteKey("dt", adId);
    return key ? Remote::GetGameFunctionSettingFloat(*key, ValueOr(ReadDefaultAdConfig().delays, adId)) : 0;
}

// An unknown placement and one without a row both require 1, not 0.
int RynGameConfig::GetAdRequireNums(int adId)
{
    const auto key = RemoteKey("rn", adId);
    return key ? Remote::GetInt(*key, ValueOr(ReadDefaultAdConfig().requireNums, adId, 1)) : 1;
}

int64_t RynGameConfig::GetAdPlatformFilter(int adId)
{
    const auto key = RemoteKey("pf", adId);
    if (!key) return kAnyPlatform;
    const int64_t filter = JsonHelper::TruncateToLong(Remote::GetGameFunctionSettingFloat(*key, kAnyPlatform));
    // A remote -1 cannot be told from an absent setting, so the shipped filter applies to both.
    return filter == kAnyPlatform ? ValueOr(ReadDefaultAdConfig().platformFilters, adId, kAnyPlatform) : filter;
}

AdCoolDownPolicy RynGameConfig::GetAdCoolDownPolicy(int adId)
{
    const auto key = RemoteKey("cd", adId);
    if (!key) return {};
    std::string name = Text(*key);
    if (name.empty()) name = ValueOr(ReadDefaultAdConfig().coolDownNames, adId);
    if (name.empty()) return {};

    // The name leads to a second setting: for the name "a", "ad_policy_cd_a" holding "1:30" gives
    // type 1 and value 30. Without that setting the shipped policy is used, but a malformed one
    // gives the default policy and not the shipped one.
    const std::string text = Text("ad_policy_cd_" + name);
    AdCoolDownPolicy policy = text.empty() ? ValueOr(ReadDefaultAdConfig().coolDownPolicies, name)
                                           : SettingTexts::CoolDown(text).value_or(AdCoolDownPolicy());
    // Set last, so that a default policy carries the name too.
    policy.cdName = name;
    return policy;
}

std::optional<AdFillPolicy> RynGameConfig::GetAdFillPolicy(int adId)
{
    const std::string name = FillPolicyName(adId);
    if (name.empty()) return std::nullopt;

    // Absent and malformed remote text both come back as nothing, and the shipped policy of the
    // same name is tried next.
    if (std::optional<AdFillPolicy> remote = ParseStrToAdFillPolicy(Text("ad_policy_fill_" + name))) {
        remote->policyName = name;
        return remote;
    }
    const auto& shipped = ReadDefaultAdConfig().fillPolicies;
    if (!shipped.contains(name)) return std::nullopt;
    return shipped.at(name);
}

std::optional<std::string> RynGameConfig::GetNativeThemeById(int themeId) const
{
    if (themeId == 1 || themeId == 2) return std::string(themeId == 1 ? kDarkTheme : kLightTheme);
    std::string theme = Text(fmt::format("native_theme{}", themeId));
    // An absent theme and a bare "{}" are both at most two characters long, and count as no theme.
    if (theme.size() <= std::string_view("{}").size()) return std::nullopt;
    return theme;
}

std::string RynGameConfig::GetFillPolicyS3Key(
    std::string_view adShortType, std::string_view adName, std::string_view countryCode)
{
    return AdRuleTables::FillKey(adShortType, adName, countryCode);
}

std::optional<AdFillPolicy> RynGameConfig::ParseStrToAdFillPolicy(std::string_view text)
{
    std::optional<AdFillPolicy> policy = SettingTexts::FillPolicy(text, ReadDefaultAdConfig().typesByCode);
    // Empty text is the normal case of a setting that is not there, so it is not logged.
    if (!policy && !text.empty()) Log::w("Skipped the fill policy {}", text);
    return policy;
}

const AdRuleTables& RynGameConfig::ReadDefaultAdConfig()
{
    if (!m_adRules)
        m_adRules = AdRuleTables::Read(
            [](std::string_view name) { return RynResourcesLoader::GetInstance().LoadText(RynConst::kABDatas, name); });
    return *m_adRules;
}

std::optional<std::string> RynGameConfig::RemoteKey(std::string_view prefix, int adId)
{
    const auto& tokens = ReadDefaultAdConfig().tokens;
    const auto token = tokens.find(adId);
    if (token == tokens.end()) return std::nullopt;
    return fmt::format("{}_{}_{}", prefix, token->second.adShortType, token->second.adName);
}

std::string RynGameConfig::FillPolicyName(int adId)
{
    const AdRuleTables& rules = ReadDefaultAdConfig();
    if (!rules.tokens.contains(adId)) return {};
    const AdRuleTables::AdToken& token = rules.tokens.at(adId);
    const std::string countries[] = {NimJni::GetCountryCode(), "ALL"};

    // From the narrowest key to the widest, and for each the remote value before the shipped one.
    for (const bool isOwn : {true, false}) {
        // For a placement "shop" in US the order is shop/US, shop/ALL, common/US, common/ALL. A
        // placement's own name for all countries thus wins over the common one for the player's
        // country.
        for (const std::string& country : countries) {
            const std::string key =
                GetFillPolicyS3Key(token.adShortType, isOwn ? token.adName : AdRuleTables::kCommonName, country);
            std::string name = Text(key);
            // The shipped names lie in two tables, one for the placements' own keys and one for
            // the common keys.
            if (name.empty()) name = ValueOr(isOwn ? rules.tokenFills : rules.baseFills, key);
            if (!name.empty()) return name;
        }
    }
    return {};
}
