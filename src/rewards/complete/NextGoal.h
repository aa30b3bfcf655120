#pragma once

namespace Palwick {

/// What the reward screen names as the next thing to play for.
struct NextGoal {
    enum class Kind { None, StarBox, Level };

    struct Standing {
        int experience = 0;
        /// The experience at which this level and the next start. They are the same at the highest level.
        int levelStart = 0;
        int nextLevelStart = 0;
        int starsMissing = 0;
        bool isChallenge = false;
    };

    /// The nearer of the two. A level that has only just begun gives way to the star box.
    static NextGoal Of(const Standing& standing);

    bool operator==(const NextGoal&) const = default;

    Kind kind = Kind::None;
    int pictures = 0;
};

} // namespace Palwick
