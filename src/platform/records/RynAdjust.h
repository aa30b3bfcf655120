#pragma once

#include "platform/ads/KelAd.h"

/// Attribution events whose tokens are remote settings. An event without a token is not sent.
class RynAdjust : public Engine::Service<RynAdjust> {
public:
    /// Once a run; from then on ads are tracked too.
    static void Launch();
    static void EnterGame();
    static void FinishGame(bool win, bool magicWandUsed);

    static void OnAdPresent(
        KelAd::AdType adType, const KelAd::OptionalText& token, const KelAd::OptionalText& platform);
    static void OnAdReward(KelAd::AdType adType, const KelAd::OptionalText& token, const KelAd::OptionalText& platform);

    static std::string GetAdjustTokenLaunch();
    static std::string GetAdjustTokenPlayEnter();
    static std::string GetAdjustTokenPlayFail();
    static std::string GetAdjustTokenPlayHWin();
    static std::string GetAdjustTokenPlayWin();
    static std::string GetAdjustTokenAdPresent(KelAd::AdType adType);
    static std::string GetAdjustTokenAdReward(KelAd::AdType adType);

private:
    bool m_isLaunched = false;
};
