/*
 * Two constant tables say where a native message goes when its payload needs no parsing here. A
 * row of the first pairs a function of the ads facade with the ad type to call it with, and a row
 * of the second names the event to raise. `MipVeskMessenger::Receive` looks a message up in both
 * by its exact name and passes the payload along unchanged. A name that is in neither table and
 * has no handler there is logged as unknown.
 */
#pragma once

#include "platform/ads/KelAd.h"
#include "platform/messages/MessengerEvents.h"

/// The messages that are only handed on. One that is in both tables goes to the ads facade first.
namespace MessageRoutes {

// The ad type is data and the step is the function, so one function serves the rows of several
// types. With the payload "x", onBannerShown ends as
// `KelAd::OnAdPresentMessage(KelAd::AdType::Banner, "x")`.
struct ToAds {
    std::string_view message;
    KelAd::AdType adType;
    void (*handle)(KelAd::AdType, const std::string&);
};

// Holds a pointer to a member and not to an event, because the events live in a service that is
// reached at run time while the table is a constant. `Receive` joins the two. The member must be a
// `TextEvent`; an event that carries a bool or a number needs a handler that converts the payload.
struct ToEvent {
    std::string_view message;
    MessengerEvents::TextEvent MessengerEvents::*event;
};

// The lookup takes the first row that matches, so a name may stand only once in this table. For a
// rewarded video, Completed and Dismissed are separate messages: the first goes to the reward
// function and the second to the dismissal.
inline constexpr ToAds kToAds[] = {
    {"onBannerLoaded", KelAd::AdType::Banner, &KelAd::OnAdLoadMessage},
    {"onBannerShown", KelAd::AdType::Banner, &KelAd::OnAdPresentMessage},
    {"onBannerClicked", KelAd::AdType::Banner, &KelAd::OnAdClickMessage},
    {"onBbannerLoaded", KelAd::AdType::Bbanner, &KelAd::OnAdLoadMessage},
    {"onBbannerShown", KelAd::AdType::Bbanner, &KelAd::OnAdPresentMessage},
    {"onBbannerClicked", KelAd::AdType::Bbanner, &KelAd::OnAdClickMessage},
    {"onNativeAdLoaded", KelAd::AdType::Native, &KelAd::OnAdLoadMessage},
    {"onNativeAdShown", KelAd::AdType::Native, &KelAd::OnAdPresentMessage},
    {"onNativeAdClicked", KelAd::AdType::Native, &KelAd::OnAdClickMessage},
    {"onInterstitialLoaded", KelAd::AdType::Interstitial, &KelAd::OnAdLoadMessage},
    {"onInterstitialShown", KelAd::AdType::Interstitial, &KelAd::OnAdPresentMessage},
    {"onInterstitialClicked", KelAd::AdType::Interstitial, &KelAd::OnAdClickMessage},
    {"onInterstitialDismissed", KelAd::AdType::Interstitial, &KelAd::OnAdDismissMessage},
    {"onRewardedVideoLoaded", KelAd::AdType::RewardedVideo, &KelAd::OnAdLoadMessage},
    {"onRewardedVideoShown", KelAd::AdType::RewardedVideo, &KelAd::OnAdPresentMessage},
    {"onRewardedVideoClicked", KelAd::AdType::RewardedVideo, &KelAd::OnAdClickMessage},
    {"onRewardedVideoDismissed", KelAd::AdType::RewardedVideo, &KelAd::OnAdDismissMessage},
    {"onRewardedVideoCompleted", KelAd::AdType::RewardedVideo, &KelAd::OnAdRewardMessage},
    {"onSplashAdDidLoad", KelAd::AdType::Splash, &KelAd::OnAdLoadMessage},
    {"onSplashAdDidShown", KelAd::AdType::Splash, &KelAd::OnAdPresentMessage},
    {"onSplashAdDidClicked", KelAd::AdType::Splash, &KelAd::OnAdClickMessage},
    {"onSplashAdDidDismissed", KelAd::AdType::Splash, &KelAd::OnAdDismissMessage},
};

// Six of these names are in the ads table as well: onBbannerShown, onNativeAdShown,
// onRewardedVideoShown and the three that start with onInterstitial. Names that look alike are
// still different messages: onInterstitialShown and interstitialDidShow raise different events.
inline constexpr ToEvent kToEvents[] = {
    {"onConsentDismissWithResult", &MessengerEvents::eventConsentDismiss},
    {"onVeskShareResult", &MessengerEvents::eventVeskShareResult},
    {"onRequestPermissionsResult", &MessengerEvents::eventVeskPermissionResult},
    {"onFBFriends", &MessengerEvents::eventPlatformFriends},
    {"onCloudAuth", &MessengerEvents::eventCloudAuth},
    {"onCloudPullData", &MessengerEvents::eventCloudPullData},
    {"onCloudPushData", &MessengerEvents::eventCloudPushData},
    {"onCloudPullDeviceData", &MessengerEvents::eventCloudPullDeviceData},
    {"onCloudPushDeviceData", &MessengerEvents::eventCloudPushDeviceData},
    {"onBbannerShown", &MessengerEvents::eventBbannerShown},
    {"onNativeAdShown", &MessengerEvents::eventNativeAdShown},
    {"onInterstitialShown", &MessengerEvents::eventInterstitialShown},
    {"onInterstitialClicked", &MessengerEvents::eventInterstitialClicked},
    {"onInterstitialDismissed", &MessengerEvents::eventInterstitialDismissed},
    {"onRewardedVideoShown", &MessengerEvents::eventRewardedVideoShown},
    {"onEcpmLaunched", &MessengerEvents::eventEcpmDidLaunch},
    {"onAuthEnterGame", &MessengerEvents::eventAuthEnterGame},
    {"willPresentNotification", &MessengerEvents::eventWillPresentNotification},
    {"didReceiveNotification", &MessengerEvents::eventDidReceiveNotification},
    {"startInterstitialDidClose", &MessengerEvents::eventStartInterstitialDidClose},
    {"startInterstitialDidShow", &MessengerEvents::eventStartInterstitialDidShow},
    {"startInterstitialDidClick", &MessengerEvents::eventStartInterstitialDidClick},
    {"interstitialDidShow", &MessengerEvents::eventInterstitialDidShow},
    {"interstitialDidClick", &MessengerEvents::eventInterstitialDidClick},
    {"interstitialDidClose", &MessengerEvents::eventInterstitialDidClose},
    {"stickeeDidShow", &MessengerEvents::eventStickeeDidShow},
    {"stickeeDidClick", &MessengerEvents::eventStickeeDidClick},
    {"moreDidShow", &MessengerEvents::eventMoreDidShow},
    {"moreDidClick", &MessengerEvents::eventMoreDidClick},
    {"onNetworkInfo", &MessengerEvents::eventNetworkInfo},
    {"tapjoyContentIsReady", &MessengerEvents::eventTapjoyContentReady},
    {"tapjoyContentDidAppear", &MessengerEvents::eventTapjoyContentDidAppear},
    {"tapjoyContentDidDisappear", &MessengerEvents::eventTapjoyContentDidDisappear},
    {"onFBLogin", &MessengerEvents::eventPlatformLogin},
    {"onFBShare", &MessengerEvents::eventPlatformShare},
    {"onFBAppInvite", &MessengerEvents::eventPlatformAppInvite},
    {"onFBGameRequest", &MessengerEvents::eventPlatformGameRequest},
    {"onFBGraphRequest", &MessengerEvents::eventPlatformGraphRequest},
    {"onFBPromotionCode", &MessengerEvents::eventPlatformPromotionCode},
    {"onNativeXDismissed", &MessengerEvents::eventNativeXDismissed},
    {"adDidLoad", &MessengerEvents::eventBannerDidLoad},
    {"onFirebaseShortUrl", &MessengerEvents::eventFirebaseShortUrl},
};

} // namespace MessageRoutes
