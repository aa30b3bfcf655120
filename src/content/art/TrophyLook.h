#pragma once

namespace Palwick {

/// Which colours and drawings make up the trophy of a level. The choices turn like an odometer: the colour after a
/// few levels, the base after a round of colours, and the finish after a round of bases.
struct TrophyLook {
    static constexpr int kBaseCount = 10;
    static constexpr int kRibbonCount = 7;
    static constexpr int kClassicLevelsPerColor = 7;
    static constexpr int kPlayerLevelsPerColor = 5;

    static constexpr TrophyLook Of(int level, int levelsPerColor, int colorCount, int finishCount)
    {
        const int colorTurns = (level > 1 ? level - 1 : 0) / levelsPerColor;
        const int baseTurns = colorTurns / colorCount;
        return {colorTurns % colorCount, baseTurns % kBaseCount, baseTurns / kBaseCount % finishCount};
    }

    bool operator==(const TrophyLook&) const = default;

    // Each counts from 0.
    int color = 0;
    int base = 0;
    /// The ribbon of a classic trophy, or the material of a player-level one.
    int finish = 0;
};

} // namespace Palwick
