#pragma once

namespace Palwick {

/// What is known of a picture, as far as its cell cares.
struct LevelStanding {
    bool isCompleted = false;
    bool isPlaying = false;
    bool isRewarded = false;
    bool isChallenge = false;
    bool isNewToday = false;
    bool isSpecial = false;
    bool isUnlocked = false;
};

/// The marks on a picture's cell.
struct LevelMarks {
    bool completed = false;
    bool played = false;
    bool isNew = false;
    bool locked = false;
    bool unlocked = false;

    bool operator==(const LevelMarks&) const = default;
};

constexpr LevelMarks MarksFor(const LevelStanding& level, bool isInMyWorks)
{
    const bool showsSpecial = level.isSpecial && !level.isCompleted && !isInMyWorks;
    return {
        .completed = level.isCompleted,
        .played = level.isPlaying && !level.isCompleted,
        .isNew = level.isNewToday && !level.isChallenge && !level.isPlaying && !level.isRewarded,
        .locked = showsSpecial && !level.isUnlocked,
        .unlocked = showsSpecial && level.isUnlocked,
    };
}

} // namespace Palwick
