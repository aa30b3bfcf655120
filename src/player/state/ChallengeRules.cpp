/*
 * Holds the rules of the challenge without storing anything: how entries are written, how a day
 * moves on, and what it earns. States give points, and a month's points give its trophy.
 */
#include "player/state/ChallengeRules.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Palwick {

using namespace ChallengeState;

std::optional<ChallengeEntry> ChallengeEntry::Parse(std::string_view text)
{
    const auto parts = Split(text, '-');
    // "120-3" gives picture 120 in state 3. Any other number of parts is no entry, but a part that
    // is not a number reads as 0.
    if (parts.size() != 2) return {};
    return ChallengeEntry{ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
}

std::string ChallengeEntry::Text() const
{
    return fmt::format("{}-{}", levelId, state);
}

namespace ChallengeRules {

std::optional<ChallengeStep> Advance(int current, int requested, bool isItsDay)
{
    // Pays the crowns not yet given: 2 from `Opened`, 1 from `ThirdDone`. Either way a day pays 3
    // in total.
    if (requested == Completed && (current == Opened || current == ThirdDone))
        return ChallengeStep{isItsDay ? CompletedOnItsDay : Completed, Completed - current};
    if ((requested == Opened || requested == ThirdDone) && current == requested - 1) return ChallengeStep{requested, 1};
    return {};
}

int PointsOf(int state)
{
    constexpr int kOnItsDayPoints = 5;
    if (state == CompletedOnItsDay) return kOnItsDayPoints;
    return state >= Opened && state <= Completed ? state : 0;
}

std::array<int, 4> TierThresholds(int daysInMonth)
{
    // Whole-number division rounds down: 30 days give 20, 40, 60 and 90.
    return {2 * daysInMonth / 3, 4 * daysInMonth / 3, 2 * daysInMonth, 3 * daysInMonth};
}

ChallengeTrophyInfo TrophyFor(int points, int daysInMonth)
{
    points = std::max(points, 0);
    int tier = 0;
    for (const int threshold : TierThresholds(daysInMonth)) {
        // Rounds up to whole pictures at 3 points each. With 15 points in a 30-day month, 5 are
        // lacking, and (5 + 2) / 3 = 2.
        if (points < threshold) return {tier, (threshold - points + Completed - 1) / Completed};
        ++tier;
    }
    return {tier, 0};
}

Date FirstListDate(const Date& firstPlayDate)
{
    constexpr Date kFirstMonth{2021, 2, 1};
    // A player who starts early in a month still finds some days behind them.
    constexpr int kLeastDaysBehind = 5;
    const Date monthStart = std::max(firstPlayDate.FirstOfMonth(), kFirstMonth);
    const int daysBehind = firstPlayDate - monthStart;
    // A start on the 3rd has 2 days behind it, so the list begins five days earlier; a start on
    // the 10th begins on the 1st. A negative count, for a start before the first month, gives that
    // month's beginning.
    return daysBehind >= 0 && daysBehind < kLeastDaysBehind ? firstPlayDate.AddDays(-kLeastDaysBehind) : monthStart;
}

} // namespace ChallengeRules

} // namespace Palwick
