#pragma once

#include "engine/core/Json.h"
#include "engine/core/Settings.h"

#include <array>

namespace Desktop {

/// One kind of ad, under each of the names that it goes by.
struct AdKind {
    /// As in "onBannerLoaded".
    std::string_view name;
    int64_t flag;
    /// Placements are this and a number.
    std::string_view placement;
    std::string_view setting;
    bool fillsByDefault = false;

    bool Fills() const { return Engine::Settings::S().At(setting).AsBool().value_or(fillsByDefault); }
    /// The message for "Loaded", "Shown" and so on.
    std::string Message(std::string_view what) const { return std::string("on").append(name).append(what); }
};

inline constexpr AdKind kBanner{"Banner", 1, "banner_", "ads.banner"};
inline constexpr AdKind kBigBanner{"Bbanner", 4, "bbanner_", "ads.banner"};
inline constexpr AdKind kInterstitial{"Interstitial", 8, "fullscreen_", "ads.interstitial"};
inline constexpr AdKind kVideo{"RewardedVideo", 16, "rewardedvideo_", "ads.video", true};
inline constexpr AdKind kNativeAd{"NativeAd", 32, "native_", "ads.banner"};
inline constexpr std::array kAdKinds = {&kBanner, &kBigBanner, &kInterstitial, &kVideo, &kNativeAd};

/// What every ad message carries.
inline std::string AdPayload(const std::string& token)
{
    return Engine::Json::MakeObject({{"token", token}, {"platform", "placeholder"}}).Text();
}

} // namespace Desktop
