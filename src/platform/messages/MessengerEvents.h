#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/services/KelFirebase.h"

/// The receiver's events. They belong to the run and not to the receiver's node, so anybody may listen at any time.
struct MessengerEvents : Engine::Service<MessengerEvents> {
    using OptionalText = std::optional<std::string>;
    /// Carries the message's payload as it came.
    using TextEvent = Engine::Event<const std::string&>;

    TextEvent eventEcpmDidLaunch;
    TextEvent eventConsentDismiss;
    /// The tag and the button.
    Engine::Event<const OptionalText&, const OptionalText&> eventSystemAlert;
    /// Whether the privacy policy is on, and the delay.
    Engine::Event<bool, float> eventShowPreAtt;
    TextEvent eventAuthEnterGame;
    TextEvent eventWillPresentNotification;
    TextEvent eventDidReceiveNotification;
    Engine::Event<bool> eventQueryNotificatonSetting;
    TextEvent eventStartInterstitialDidClose;
    TextEvent eventStartInterstitialDidShow;
    TextEvent eventStartInterstitialDidClick;
    TextEvent eventInterstitialDidShow;
    TextEvent eventInterstitialDidClick;
    TextEvent eventInterstitialDidClose;
    TextEvent eventStickeeDidShow;
    TextEvent eventStickeeDidClick;
    TextEvent eventMoreDidShow;
    TextEvent eventMoreDidClick;
    TextEvent eventPlatformLogin;
    TextEvent eventPlatformFriends;
    TextEvent eventPlatformShare;
    TextEvent eventPlatformAppInvite;
    TextEvent eventPlatformGameRequest;
    TextEvent eventPlatformGraphRequest;
    TextEvent eventPlatformPromotionCode;
    Engine::Event<bool> eventFirebaseRemoteConfig;
    TextEvent eventVeskShareResult;
    TextEvent eventVeskPermissionResult;
    Engine::Event<int> eventTapjoyAddCurrency;
    TextEvent eventTapjoyContentReady;
    TextEvent eventTapjoyContentDidAppear;
    TextEvent eventTapjoyContentDidDisappear;
    TextEvent eventBbannerShown;
    TextEvent eventNativeAdShown;
    TextEvent eventInterstitialShown;
    TextEvent eventInterstitialClicked;
    TextEvent eventInterstitialDismissed;
    TextEvent eventRewardedVideoShown;
    /// Whether the reward was earned.
    Engine::Event<bool> eventRewardedVideoResult;
    TextEvent eventNativeXDismissed;
    TextEvent eventBannerDidLoad;
    TextEvent eventFirebaseShortUrl;
    Engine::Event<KelFirebase::MatchType, const OptionalText&> eventFirebaseDynamicLink;
    TextEvent eventCloudAuth;
    TextEvent eventCloudPullData;
    TextEvent eventCloudPushData;
    TextEvent eventCloudPullDeviceData;
    TextEvent eventCloudPushDeviceData;
    TextEvent eventNetworkInfo;
    Engine::Event<bool> eventCountryVersion;
};
