/*
 * Asks for a video and, if one is shown, registers for its result.
 */
#include "platform/ads/RewardedVideo.h"

#include "platform/ads/ADMgr.h"
#include "player/DataManager.h"

namespace Palwick {

bool RewardedVideo::Show() const
{
    ADMgr& ads = ADMgr::S();
    if (!ads.ShowVideoAD(adId, showNoAdAlert)) return false;
    // Copies the two callbacks, since the RewardedVideo may be a temporary that is gone when the
    // result comes.
    const auto onResult = [pay = pay, ended = ended](bool isWatched, AdType) {
        if (isWatched) DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::WatchVideo);
        if (isWatched && pay) pay();
        ended(isWatched);
    };
    ads.AddRewardVideoListener(adId, {&ads, onResult});
    return true;
}

} // namespace Palwick
