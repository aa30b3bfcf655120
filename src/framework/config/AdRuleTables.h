#pragma once

#include "framework/config/SettingTexts.h"

#include <cstdint>
#include <functional>
#include <set>

namespace Zeltor {

/// The twelve shipped tables of ad rules, by placement number or by name. They are the defaults that `RynGameConfig`
/// lets remote settings override.
struct AdRuleTables {
    /// The two words from which a placement's remote keys are made.
    struct AdToken {
        std::string adShortType;
        std::string adName;
    };

    /// `textOf` gives a table's JSON by its name. A missing table is empty, and a row of no use is logged and left out.
    static AdRuleTables Read(const std::function<std::string(std::string_view name)>& textOf);

    static std::string FillKey(std::string_view adShortType, std::string_view adName, std::string_view countryCode);
    /// In a fill key, the name that stands for every placement of a short type.
    static constexpr std::string_view kCommonName = "common";

    std::set<std::string> shortTypes;
    SettingTexts::AdTypesByCode typesByCode;

    std::map<int, AdToken> tokens;
    std::map<int, bool> switches;
    std::map<int, int> openLevels;
    std::map<int, float> delays;
    std::map<int, int> requireNums;
    std::map<int, int64_t> platformFilters;
    std::map<int, std::string> coolDownNames;

    std::map<std::string, AdCoolDownPolicy> coolDownPolicies;
    std::map<std::string, AdFillPolicy> fillPolicies;
    /// From fill key to policy name.
    std::map<std::string, std::string> baseFills;
    std::map<std::string, std::string> tokenFills;
};

} // namespace Zeltor
