/*
 * Fills one AdRuleTables from JSON texts. Read walks through kReaders in order, fetches each table
 * by name and hands its rows to the function listed beside it, which stores a row or answers
 * false. Earlier tables serve later ones: fill policies are parsed with typesByCode and token
 * fills are checked against shortTypes, and both come from the first table. When a key is
 * repeated, the last usable row wins.
 */
#include "framework/config/AdRuleTables.h"

#include "framework/diagnostics/Log.h"
#include "framework/util/JsonHelper.h"

namespace Zeltor {

using namespace JsonHelper;

namespace {

constexpr std::string_view kValue = "AdAndroidConfig";

// The name has to match exactly, including its case. An unknown one gives nothing, which differs
// from the known type None.
std::optional<AdType> AdTypeNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, AdType> kTypes[] = {{"CoolDownTime", AdType::CoolDownTime},
        {"None", AdType::None}, {"Banner", AdType::Banner}, {"Interstitial", AdType::Interstitial},
        {"RewardedVideo", AdType::RewardedVideo}, {"BBanner", AdType::BBanner}, {"Native", AdType::Native}};
    for (const auto& [typeName, type] : kTypes)
        if (typeName == name) return type;
    return std::nullopt;
}

// Each of these stores one row, or answers false when it is of no use.

bool ReadType(AdRuleTables& tables, const Json& row)
{
    const std::optional<AdType> type = AdTypeNamed(GetString(row, "AdEnumName"));
    // Checked before anything is stored, so a row with an unknown type leaves neither its short
    // type nor its code behind.
    if (!type) return false;
    tables.shortTypes.insert(GetString(row, "AdShortType"));
    tables.typesByCode[GetString(row, "Ad2CTtype")] = *type;
    return true;
}

bool ReadToken(AdRuleTables& tables, const Json& row)
{
    tables.tokens[GetInt(row, "AdId")] = {GetString(row, "AdShortType"), GetString(row, "AdName")};
    return true;
}

// One function per plain table: Table is the map to fill and Get the reader for its kind of value.
// With delays and GetFloat, a row whose AdId is 7 and whose value is 2.5 becomes delays[7] = 2.5.
// The fallback {} is false, 0 or an empty string, depending on the reader.
template <auto Table, auto Get>
bool ReadValue(AdRuleTables& tables, const Json& row)
{
    (tables.*Table)[GetInt(row, "AdId")] = Get(row, kValue, {});
    return true;
}

bool ReadCoolDownPolicy(AdRuleTables& tables, const Json& row)
{
    std::optional<AdCoolDownPolicy> policy = SettingTexts::CoolDown(GetString(row, kValue));
    if (!policy) return false;
    // The name stands in a column of its own and not in the parsed text, so it is added
    // afterwards. It is also the key by which the policy is found.
    policy->cdName = GetString(row, "Name");
    tables.coolDownPolicies[policy->cdName] = *policy;
    return true;
}

bool ReadFillPolicy(AdRuleTables& tables, const Json& row)
{
    std::optional<AdFillPolicy> policy = SettingTexts::FillPolicy(GetString(row, kValue), tables.typesByCode);
    if (!policy) return false;
    policy->policyName = GetString(row, "Name");
    tables.fillPolicies[policy->policyName] = *policy;
    return true;
}

std::string FillKeyOf(const Json& row, std::string_view adName)
{
    return AdRuleTables::FillKey(GetString(row, "AdShortType"), adName, GetString(row, "Country"));
}

bool ReadBaseFill(AdRuleTables& tables, const Json& row)
{
    // Every base fill is filed under the common name, whatever else the row holds, while
    // ReadTokenFill uses the row's own AdName.
    tables.baseFills[FillKeyOf(row, AdRuleTables::kCommonName)] = GetString(row, kValue);
    return true;
}

bool ReadTokenFill(AdRuleTables& tables, const Json& row)
{
    // Relies on ReadType having run, since with no short types every row would be refused.
    if (!tables.shortTypes.contains(GetString(row, "AdShortType"))) return false;
    tables.tokenFills[FillKeyOf(row, GetString(row, "AdName"))] = GetString(row, kValue);
    return true;
}

// Fixes one signature of GetInt, because an auto template parameter cannot choose among overloads
// by itself.
constexpr int (*kGetInt)(const Json&, std::string_view, int) = GetInt;

/// The types come first, since later tables are written in their words.
constexpr std::pair<std::string_view, bool (*)(AdRuleTables&, const Json&)> kReaders[] = {
    {"AdType", ReadType},
    {"AdTokens", ReadToken},
    {"AdS3Switch", ReadValue<&AdRuleTables::switches, GetBool>},
    {"AdS3OpenLevel", ReadValue<&AdRuleTables::openLevels, kGetInt>},
    {"AdS3Delay", ReadValue<&AdRuleTables::delays, GetFloat>},
    {"AdS3RequireNums", ReadValue<&AdRuleTables::requireNums, kGetInt>},
    {"AdS3CoolDownPolicy", ReadCoolDownPolicy},
    {"AdS3CoolDown", ReadValue<&AdRuleTables::coolDownNames, GetString>},
    {"AdS3FillPolicy", ReadFillPolicy},
    {"AdS3BaseFill", ReadBaseFill},
    {"AdS3TokensFill", ReadTokenFill},
    {"AdS3PlatformFilter", ReadValue<&AdRuleTables::platformFilters, GetLong>},
};

} // namespace

AdRuleTables AdRuleTables::Read(const std::function<std::string(std::string_view name)>& textOf)
{
    AdRuleTables tables;
    for (const auto& [name, readRow] : kReaders) {
        const Json table = ToObject(textOf(name));
        // The test for an object comes first, so the readers never see another kind of value.
        for (const Json& row : table.Items())
            if (!row.IsObject() || !readRow(tables, row)) Log::w("Skipped a row of {}: {}", name, row.Text());
    }
    return tables;
}

// The parts "a", "common" and "US" give "fill_a_common_US". Lookups have to build their keys here
// as well, or they will not match the stored ones.
std::string AdRuleTables::FillKey(std::string_view adShortType, std::string_view adName, std::string_view countryCode)
{
    return fmt::format("fill_{}_{}_{}", adShortType, adName, countryCode);
}

} // namespace Zeltor
