/*
 * Turns moments of the game and of its ads into attribution events. Each one asks the remote
 * settings for its token, and `Track` drops it when the token is empty, so an event can be
 * switched on or off by settings alone. `Launch` comes first for ads, since it subscribes the two
 * ad handlers; the game's own events do not depend on it.
 */
#include "platform/records/RynAdjust.h"

#include "framework/config/RynAppConfig.h"
#include "platform/records/AttributionToken.h"
#include "platform/services/SDKAdjust.h"
#include "player/experiments/ABTestManager.h"

using namespace Zeltor;
using AdType = KelAd::AdType;

namespace {

std::string RemoteToken(std::string_view key)
{
    return RynAppConfig::GetGameFunctionSettingString(key, "");
}

void Track(const std::string& token)
{
    if (!token.empty()) SDKAdjust::AdjustTrackEvent(token);
}

} // namespace

void RynAdjust::Launch()
{
    // The flag is set before anything else. A second call that got past it would subscribe the
    // handlers again, and each ad would be tracked twice.
    if (std::exchange(S().m_isLaunched, true)) return;
    if (const std::string token = GetAdjustTokenLaunch(); !token.empty()) {
        const Json parameters = Json::MakeObject({{"ab_version", Palwick::ABTestManager::abVersion.Get()}});
        SDKAdjust::AdjustTrackEventCallback(token, parameters.Text());
    }
    // Stands outside the condition, so ads are tracked even when the launch has no token.
    KelAd::S().eventPresent.Add(&OnAdPresent);
    KelAd::S().eventReward.Add(&OnAdReward);
}

void RynAdjust::EnterGame()
{
    Track(GetAdjustTokenPlayEnter());
}

void RynAdjust::FinishGame(bool win, bool magicWandUsed)
{
    // A win with the wand has a token of its own; for a loss the wand makes no difference.
    if (win)
        Track(magicWandUsed ? GetAdjustTokenPlayHWin() : GetAdjustTokenPlayWin());
    else
        Track(GetAdjustTokenPlayFail());
}

void RynAdjust::OnAdPresent(AdType adType, const KelAd::OptionalText&, const KelAd::OptionalText&)
{
    Track(GetAdjustTokenAdPresent(adType));
}

void RynAdjust::OnAdReward(AdType adType, const KelAd::OptionalText&, const KelAd::OptionalText&)
{
    Track(GetAdjustTokenAdReward(adType));
}

std::string RynAdjust::GetAdjustTokenLaunch()
{
    // The one token here with a built-in fallback; the others are empty when the remote setting is
    // missing.
    return RynAppConfig::GetGameFunctionSettingString("adjust_launch", AttributionToken("launch"));
}

std::string RynAdjust::GetAdjustTokenPlayEnter()
{
    return RemoteToken("adjust_play_enter");
}

std::string RynAdjust::GetAdjustTokenPlayFail()
{
    return RemoteToken("adjust_play_fail");
}

std::string RynAdjust::GetAdjustTokenPlayHWin()
{
    return RemoteToken("adjust_play_hwin");
}

std::string RynAdjust::GetAdjustTokenPlayWin()
{
    return RemoteToken("adjust_play_win");
}

std::string RynAdjust::GetAdjustTokenAdPresent(AdType adType)
{
    switch (adType) {
    case AdType::Banner: return RemoteToken("adjust_banner_present");
    case AdType::Bbanner: return RemoteToken("adjust_bb_present");
    case AdType::Interstitial: return RemoteToken("adjust_full_present");
    case AdType::RewardedVideo: return RemoteToken("adjust_video_present");
    case AdType::Native: return RemoteToken("adjust_native_present");
    // A splash ad ends here, and its presentation is not tracked.
    default: return "";
    }
}

std::string RynAdjust::GetAdjustTokenAdReward(AdType adType)
{
    return adType == AdType::RewardedVideo ? RemoteToken("adjust_video_reward") : "";
}
