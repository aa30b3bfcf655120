#pragma once

#include "framework/singletons/TSingleton.h"
#include "platform/ads/AdBanners.h"
#include "platform/ads/AdRules.h"

namespace Palwick {

/// Shows the ads that the rules allow, by placement number, and brings their outcomes back. A caller registers its
/// listener after a show that returned true, and the outcome goes to the one registered last. For a video that pays,
/// use `RewardedVideo`.
class ADMgr : public TSingleton<ADMgr>, public AdRules, public AdBanners {
public:
    /// Whether the reward was earned, and the kind of ad that was shown.
    using OnRewardVideoCallback = Delegate<void(bool result, AdType adType)>;
    using OnAdFillChangedCallback = Delegate<void(AdType adType)>;

    static constexpr float kLoadingDuration = 0.3f;

    /// True when one is on its way: after the placement's delay, and `loadingDuration` behind the ad-break pop-up.
    bool ShowInterstitialAD(int adId, float loadingDuration = kLoadingDuration);
    bool ShowVideoAD(int adId, bool showNoAdAlert);

    // A placement has one listener of each kind at a time.
    void AddRewardVideoListener(int adId, OnRewardVideoCallback listener);
    void RemoveRewardVideoListener(int adId);
    void AddIntersititialListener(int adId, Action listener);
    void RemoveIntersititialListener(int adId);

    /// Told whenever it is worth asking the rules again. Gives an id, from 1.
    int AddAdFillChangedListener(OnAdFillChangedCallback listener);
    void RemoveAdFillChangedListener(int id) { m_allAdFillListeners.erase(id); }

    /// The ad-break pop-up is up.
    bool GetAdIsPresenting() const { return m_adIsPresenting; }
    void SetAdIsPresenting(bool isPresenting) { m_adIsPresenting = isPresenting; }

private:
    template <class Listener>
    using Listeners = std::vector<std::pair<int, Listener>>;

    void OnSingletonInit() override;

    void PresentInterstitial(const std::string& token, int64_t filter);
    void ListenForVideo(AdType type);
    void OnVideoDismiss(bool result);
    void OnInterstitialAltVideoDismiss(const std::string& token);
    void OnInterstitialDismiss(const std::string& token);
    void AnnounceFillChange(AdType type);

    Listeners<OnRewardVideoCallback> m_allRewardVideoListeners;
    Listeners<Action> m_allInterstitialListeners;
    std::map<int, OnAdFillChangedCallback> m_allAdFillListeners;
    int m_currentAdFillListenerID = 0;
    bool m_adIsPresenting = false;
};

} // namespace Palwick
