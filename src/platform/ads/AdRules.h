#pragma once

#include "framework/Prelude.h"
#include "framework/config/AdPolicies.h"

namespace Palwick {

/// Decides whether a placement may show an ad now, and of which kind. It remembers, for this run, when each cool-down
/// began and how long each fill policy has gone unfilled.
class AdRules {
public:
    using AdType = Zeltor::AdType;

    /// The interstitial that is shown in place of a rewarded video.
    static constexpr int kVideoSubstitute = 32;

    /// With `recordNoFill`, finding nothing loaded is reported to the statistics.
    static bool AskForABanner(int adId, bool recordNoFill = false);
    bool AskForAnInterstitial(int adId, bool recordNoFill = false);
    bool AskForAVideo(int adId, bool recordNoFill = false);

    // `CoolDownTime` is "not now", and `None` is "allowed, but nothing is loaded".
    static AdType GetBannerType(int adId);
    static AdType GetBBannerType(int adId);
    AdType GetInterstitialADType(int adId);
    AdType GetVideoADType(int adId);

    static int CurrentLevel();
    static int TotalPlayCount();

    /// The cell of a fill policy that is in force after so many plays without a fill.
    static size_t CellAfter(int noFills, const std::vector<int>& intervals);

    /// The ads library's name for a kind's placement; "" for a kind that has none.
    static std::string_view PlacementOf(AdType type);
    static std::string TokenOf(int adId);

protected:
    /// The platform filter of a placement that has none.
    static constexpr int64_t kAnyNetwork = -1;

    static void ReportNoFill(int adId, AdType type);

    /// Starts the placement's cool-down, and forgets the no-fills of that kind.
    void NoteShown(int adId, AdType type);

private:
    struct NoFill {
        int lastDeal = 0;
        int deals = 0;
    };
    using NoFills = std::map<std::string, NoFill>;

    static bool Answer(AdType decision, int adId, AdType asked, bool recordNoFill);
    static AdType Fill(int adId, NoFills& noFills, const std::function<AdType(const AdFillPolicyCell&)>& pick);
    bool IsCoolingDown(int adId) const;
    AdType PickVideo(const AdFillPolicyCell& cell);

    /// By cool-down: the time, or the number of plays, at its last ad.
    std::map<std::pair<AdCoolDownPolicy::Type, std::string>, double> m_lastAppearances;
    NoFills m_videoNoFills;
    NoFills m_interNoFills;
};

} // namespace Palwick
