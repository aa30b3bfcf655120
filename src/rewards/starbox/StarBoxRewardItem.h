#pragma once

#include "rewards/starbox/StarBoxRewardType.h"

#include <vector>

namespace Palwick {

struct AwardGameData;

/// One prize in a star box.
struct StarBoxRewardItem {
    static constexpr int kSlotCount = 3;

    /// Tools first, the coins shared among the slots that are left, and then any background.
    static std::vector<StarBoxRewardItem> Of(const AwardGameData& award);

    bool operator==(const StarBoxRewardItem&) const = default;

    StarBoxRewardType type = StarBoxRewardType::None;
    int value = 0;
};

} // namespace Palwick
