#pragma once

#include "framework/Prelude.h"
#include "player/ConstData.h"

namespace Palwick {

/// What a sign-in box or the goals' box holds.
struct DailyAward {
    static constexpr int kNoVideo = -1;

    void Pay(bool notify) const;
    /// For the reward pop-up, which offers to double it by the video of that placement and runs `onDoubled` as it pays.
    Args PopupInputs(Vec2 origin, int adId = kNoVideo, std::function<void()> onDoubled = {}) const;

    std::vector<ConstData::eCurrencyId> ids;
    std::vector<int> counts;
};

/// Days of the streak count from 1.
DailyAward SignInAward(int day);

} // namespace Palwick
