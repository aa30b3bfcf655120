#pragma once

#include "engine/core/Calendar.h"
#include "framework/Prelude.h"

#include <array>

namespace Palwick {

/// The states of a day of the challenge calendar.
namespace ChallengeState {
inline constexpr int Started = 0;
inline constexpr int Opened = 1;
inline constexpr int ThirdDone = 2;
inline constexpr int Completed = 3;
inline constexpr int CompletedOnItsDay = 4;
} // namespace ChallengeState

/// A day's picture and how far it has come, stored as "id-state".
struct ChallengeEntry {
    static std::optional<ChallengeEntry> Parse(std::string_view text);
    std::string Text() const;

    int levelId = 0;
    int state = 0;
};

struct ChallengeStep {
    int state = 0;
    int crowns = 0;

    bool operator==(const ChallengeStep&) const = default;
};

struct ChallengeTrophyInfo {
    /// From 0 to 4.
    int tier = 0;
    /// Pictures still needed for the next tier.
    int remain = 0;

    bool operator==(const ChallengeTrophyInfo&) const = default;
};

namespace ChallengeRules {

/// Nothing when the request leads nowhere, so that no crown is counted twice.
std::optional<ChallengeStep> Advance(int current, int requested, bool isItsDay);
int PointsOf(int state);
/// The points at which each tier's trophy is won.
std::array<int, 4> TierThresholds(int daysInMonth);
ChallengeTrophyInfo TrophyFor(int points, int daysInMonth);
/// Where the older, one-list challenge begins for a player who started on that day.
Date FirstListDate(const Date& firstPlayDate);

} // namespace ChallengeRules

} // namespace Palwick
