#pragma once

#include "framework/config/AdPolicies.h"

#include <optional>
#include <string_view>

/// The small languages in which remote settings and rule tables are written. Malformed text gives nothing.
namespace Zeltor::SettingTexts {

using PickQuotas = std::map<int, std::vector<std::vector<int>>>;
using AdTypesByCode = std::map<std::string, AdType>;

/// The percentage of one country in "[US:30,DE:70]".
std::optional<int> CountryPercentage(std::string_view text, std::string_view country);

/// The items of "1,2,512" that are picture categories.
std::vector<int> Categories(std::string_view text);

/// "1:[3,1],[2,2],[1,3],[2,2]_2:...": `typeCount` groups, each of four lists of `typeCount` numbers.
std::optional<PickQuotas> Quotas(std::string_view text, int typeCount);

/// "type:value".
std::optional<AdCoolDownPolicy> CoolDown(std::string_view text);

/// Cells of "code:grade" or "code:grade:require", with intervals between them: "[p:1,q:2:3]-5-[q:4]".
std::optional<AdFillPolicy> FillPolicy(std::string_view text, const AdTypesByCode& codes);

} // namespace Zeltor::SettingTexts
