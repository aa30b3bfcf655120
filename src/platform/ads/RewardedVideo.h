#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// A video that pays exactly once, whatever becomes of the one who asked for it.
///
///     RewardedVideo{.adId = 26, .pay = [] { ... }, .ended = {this, &CoinShopPopup::OnVideoEnded}}.Show();
struct RewardedVideo {
    /// False when there is no video, and then nothing is called.
    bool Show() const;

    int adId = 0;
    /// Without a video, says so in a message.
    bool showNoAdAlert = true;
    /// Runs if the video was watched, after the daily goal has been told of it. It outlives the caller, so it holds
    /// values and never `this`.
    std::function<void()> pay;
    /// Runs next, watched or not, if its owner is still there: the place for the show.
    Delegate<void(bool isWatched)> ended;
};

} // namespace Palwick
