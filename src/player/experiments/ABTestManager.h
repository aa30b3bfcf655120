#pragma once

#include "framework/storage/Stored.h"
#include "player/experiments/ABTestCacheData.h"

namespace Palwick {

/// Puts each new install, once, into at most one variant of one test of the resource "ABTestConfig".
class ABTestManager {
public:
    /// The game's version and the variant's index; "" until the draw.
    static constexpr StoredText abVersion{"ab_version"};
    static constexpr StoredText history{"ABTestInfoHistroyKey"};

    /// Draws for a new install, and drops a record that no longer holds.
    static void AssignABTestVersion();

    /// "A" when the install is not in that test.
    static std::string GetABTestVersionOfABKey(std::string_view abKey);
    static bool HasBrush() { return GetABTestVersionOfABKey("AutoColorItem") == "B"; }

    static std::optional<ABTestCacheData> GetABTestCacheData();
    /// Nothing stands for "in no test".
    static void SaveABTestCacheData(const std::optional<ABTestCacheData>& record);
    static void DeleteABTestCacheData();

    /// The first entry that is for this build, this country and today; null when there is none.
    static Json FindEntry(const Json& config, int buildVersion, std::string_view country, const Date& today);
    /// The same for this install.
    static Json CurrentEntry();
    static std::optional<ABTestCacheData> GetABTestValidData();
};

} // namespace Palwick
