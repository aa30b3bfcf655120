/*
 * Answers whether a placement may show an ad now, and of which kind. Gates such as switch, level
 * and cool-down come first and give CoolDownTime; after them the placement's fill policy is
 * searched for something loaded, giving None when nothing passes. Interstitials and videos keep
 * separate records of their misses, which move them on to later cells of the policy, while the
 * banner kinds keep none. Asking therefore has an effect, since a miss is recorded, and NoteShown
 * must follow a show to start the cool-down and wipe those records.
 */
#include "platform/ads/AdRules.h"

#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelSta.h"
#include "platform/services/SDKAdjust.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

RynGameConfig& Config()
{
    return RynGameConfig::Current();
}

bool IsOpen(int adId)
{
    // The level is wins plus one, so a placement that opens at level 5 needs 4 wins.
    return Config().GetAdSwitchConfig(adId) && AdRules::CurrentLevel() >= Config().GetAdOpenLevelConfig(adId);
}

bool IsKind(AdType decision)
{
    return decision != AdType::None && decision != AdType::CoolDownTime;
}

/// Where a cool-down's own clock stands.
double ReadingOf(const AdCoolDownPolicy& policy)
{
    // Plays for a cool-down by deals, otherwise whole seconds of Unix time. Readings are only
    // comparable within one type, which is why the type is part of the key in m_lastAppearances.
    return policy.cdType == AdCoolDownPolicy::Type::Deals ? AdRules::TotalPlayCount() : std::trunc(Calendar::UnixNow());
}

AdType FirstEntry(const AdFillPolicyCell& cell, const std::function<bool(AdType type, uint32_t grades)>& passes)
{
    // The order of the entries is their priority, and the walk stops at the first that passes.
    // Each type needs a grade at the same index, or at() throws.
    for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i)
        if (passes(cell.sortedAdTypes[i], static_cast<uint32_t>(cell.sortedAdGrades.at(i))))
            return cell.sortedAdTypes[i];
    return AdType::None;
}

} // namespace

bool AdRules::AskForABanner(int adId, bool recordNoFill)
{
    return Answer(GetBannerType(adId), adId, AdType::Banner, recordNoFill);
}

bool AdRules::AskForAnInterstitial(int adId, bool recordNoFill)
{
    return Answer(GetInterstitialADType(adId), adId, AdType::Interstitial, recordNoFill);
}

bool AdRules::AskForAVideo(int adId, bool recordNoFill)
{
    return Answer(GetVideoADType(adId), adId, AdType::RewardedVideo, recordNoFill);
}

AdType AdRules::GetBannerType(int adId)
{
    // Does not look at what is loaded, so the answer is never None.
    return !NimJni::IsLowEndDevice() && IsOpen(adId) ? AdType::Banner : AdType::CoolDownTime;
}

AdType AdRules::GetBBannerType(int adId)
{
    if (!IsOpen(adId)) return AdType::CoolDownTime;
    const std::optional<AdFillPolicy> policy = Config().GetAdFillPolicy(adId);
    if (!policy || policy->sortedAdPolicieCells.empty()) return AdType::None;
    // Only the first cell is used: misses are not counted here, so there is nothing to move on to
    // a later one.
    return FirstEntry(policy->sortedAdPolicieCells.front(), [](AdType type, uint32_t grades) {
        return !PlacementOf(type).empty() && KelAd::HasAdWithGrades(grades, PlacementOf(type));
    });
}

AdType AdRules::GetInterstitialADType(int adId)
{
    // Enough progress replaces the level requirement, but not the switch.
    const bool isOpen =
        IsOpen(adId) || (Config().GetAdSwitchConfig(adId) && DataManager::S().IsOverDefaultPlayFullScreenProgress());
    if (!isOpen || KelAd::IsAdPresent() || IsCoolingDown(adId)) return AdType::CoolDownTime;
    // Returns ahead of Fill, so having too few cached ads does not count as a miss for the policy.
    if (KelAd::AdCacheCount(KelAd::AdType::Interstitial) < Config().GetAdRequireNums(adId)) return AdType::None;

    const auto isLoaded = [filter = Config().GetAdPlatformFilter(adId)](AdType type, uint32_t grades) {
        const std::string_view placement = PlacementOf(type);
        return !placement.empty() && KelAd::HasAdWithGrades(grades, placement) &&
            (filter == kAnyNetwork || KelAd::HasAdWithPlatforms(placement, filter));
    };
    return Fill(adId, m_interNoFills, [&](const AdFillPolicyCell& cell) { return FirstEntry(cell, isLoaded); });
}

AdType AdRules::GetVideoADType(int adId)
{
    // The count is raised by ADMgr when a video or its substitute pays out, so requests without a
    // reward do not use up the cap.
    const bool isCapped = DataManager::todayWatchVideoCount.Get() >= Config().GetOneDayMaxVideoCount();
    if (!IsOpen(adId) || isCapped || IsCoolingDown(adId)) return AdType::CoolDownTime;
    return Fill(adId, m_videoNoFills, [this](const AdFillPolicyCell& cell) { return PickVideo(cell); });
}

int AdRules::CurrentLevel()
{
    return SaturatingAdd(DataManager::totalWinCount.Get(), 1);
}

int AdRules::TotalPlayCount()
{
    return DataManager::totalPlayCount.Get();
}

size_t AdRules::CellAfter(int noFills, const std::vector<int>& intervals)
{
    // Each interval is the number of misses its cell lasts. With intervals {2, 3}, 1 miss gives
    // cell 0, 3 misses leave 1 and then -2 and give cell 1, and 5 misses give cell 2, one past the
    // last interval.
    size_t cell = 0;
    int64_t left = noFills;
    while (noFills > 0 && cell < intervals.size() && (left -= intervals[cell]) >= 0)
        ++cell;
    return cell;
}

std::string_view AdRules::PlacementOf(AdType type)
{
    switch (type) {
    case AdType::BBanner: return "bbanner_0";
    case AdType::Native: return "native_0";
    case AdType::RewardedVideo: return "rewardedvideo_0";
    case AdType::Interstitial: return "fullscreen_0";
    // The plain banner lands here too; callers test for the empty name before asking the library.
    default: return {};
    }
}

std::string AdRules::TokenOf(int adId)
{
    return KelSta::GetToken(adId, CurrentLevel());
}

void AdRules::ReportNoFill(int adId, AdType type)
{
    KelSta::AdType kind = KelSta::AdType::Banner;
    if (type == AdType::Interstitial) kind = KelSta::AdType::Interstitial;
    if (type == AdType::RewardedVideo) kind = KelSta::AdType::Rewardedvideo;
    KelSta::OnAdPresent(TokenOf(adId), kind, false);
}

void AdRules::NoteShown(int adId, AdType type)
{
    const AdCoolDownPolicy policy = Config().GetAdCoolDownPolicy(adId);
    // Placements whose policies share a type and name share one cool-down. The records wiped below
    // are those of every policy of this kind, not just this placement's.
    if (policy.cdType != AdCoolDownPolicy::Type::None)
        m_lastAppearances[{policy.cdType, policy.cdName}] = ReadingOf(policy);
    (type == AdType::Interstitial ? m_interNoFills : m_videoNoFills).clear();
}

bool AdRules::Answer(AdType decision, int adId, AdType asked, bool recordNoFill)
{
    // CoolDownTime is a refusal by the rules and not a lack of ads, so it is not reported.
    if (decision == AdType::None && recordNoFill) ReportNoFill(adId, asked);
    return IsKind(decision);
}

AdType AdRules::Fill(int adId, NoFills& noFills, const std::function<AdType(const AdFillPolicyCell&)>& pick)
{
    const std::optional<AdFillPolicy> policy = Config().GetAdFillPolicy(adId);
    if (!policy) return AdType::None;
    const auto& cells = policy->sortedAdPolicieCells;
    if (cells.empty()) {
        Log::e("No Ad Policy For AD: {}", adId);
        return AdType::None;
    }

    const NoFill last = noFills[policy->policyName];
    const int deal = TotalPlayCount();
    // Misses count once per play count: a miss at play 5 stores {5, 0}, asking again at play 5
    // still gives 0, a miss at play 6 gives 1, and one at play 9 gives 2. A lastDeal of 0 stands
    // for no earlier miss.
    const int deals = last.deals + (last.lastDeal != 0 && last.lastDeal != deal ? 1 : 0);
    // CellAfter can point past the last cell, so the index is clamped and the policy stays on its
    // last cell.
    const AdType type = pick(cells[std::min(CellAfter(deals, policy->policyIntervals), cells.size() - 1)]);
    // Finding an ad leaves the record as it was, because asking does not mean showing.
    if (type == AdType::None) noFills[policy->policyName] = {deal, deals};
    return type;
}

bool AdRules::IsCoolingDown(int adId) const
{
    const AdCoolDownPolicy policy = Config().GetAdCoolDownPolicy(adId);
    const auto last = m_lastAppearances.find({policy.cdType, policy.cdName});
    // With a value of 30 and an ad at 1000, a reading of 1029 still cools down and 1030 does not.
    // Policies of type None are never stored by NoteShown, so they find no entry.
    return last != m_lastAppearances.end() && policy.cdValue > ReadingOf(policy) - last->second;
}

AdType AdRules::PickVideo(const AdFillPolicyCell& cell)
{
    std::map<AdType, int> loaded;
    return FirstEntry(cell, [&](AdType type, uint32_t grades) {
        const bool isVideo = type == AdType::RewardedVideo;
        // This check runs the full interstitial rules, so asking for a video can also record an
        // interstitial miss.
        const bool isSubstitute =
            type == AdType::Interstitial && !SDKAdjust::IsOrganic() && IsKind(GetInterstitialADType(kVideoSubstitute));
        if (!(isVideo || isSubstitute) || !KelAd::HasAdWithGrades(grades, PlacementOf(type))) return false;

        const auto required = cell.adRequireNums.find(type);
        // A requirement of one is already met by the grades check above.
        if (required == cell.adRequireNums.end() || required->second == 1) return true;
        // Counts add up over the entries of one type: with 3 required, an entry with 1 cached
        // fails, and a later one with 2 more passes.
        loaded[type] +=
            KelAd::AdCacheCountWithGrades(isVideo ? KelAd::AdType::RewardedVideo : KelAd::AdType::Interstitial, grades);
        return loaded[type] >= required->second;
    });
}

} // namespace Palwick
