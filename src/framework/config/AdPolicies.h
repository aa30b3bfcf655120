#pragma once

#include <map>
#include <string>
#include <vector>

namespace Zeltor {

/// A kind of ad, or why there is none: `CoolDownTime` is "not now" and `None` is "nothing loaded".
enum class AdType { CoolDownTime = -1, None, Banner, Interstitial, RewardedVideo, BBanner, Native };

/// Bits, as the ads library takes them.
enum class AdGrade { Default = 0, Hight = 1, Middle = 2, Low = 4 };

/// How long a placement rests after an ad. Placements with the same name rest together.
struct AdCoolDownPolicy {
    /// The value counts seconds for `Times`, and plays for `Deals`.
    enum class Type { None, Times, Deals };

    std::string cdName;
    Type cdType = Type::None;
    float cdValue = 0;
};

/// The ads to try, in order: each kind with the grade at the same index.
struct AdFillPolicyCell {
    std::vector<AdType> sortedAdTypes;
    std::vector<AdGrade> sortedAdGrades;
    /// How many of a kind must be loaded.
    std::map<AdType, int> adRequireNums;
};

/// Ever less choosy cells, and between each two the number of plays without a fill after which the next takes over.
struct AdFillPolicy {
    std::string policyName;
    std::vector<AdFillPolicyCell> sortedAdPolicieCells;
    std::vector<int> policyIntervals;
};

} // namespace Zeltor
