#pragma once

namespace Palwick {

/// What the last finished picture or the last star box gave, for the screens that show it.
struct AwardGameData {
    /// The background stays.
    void Clear() { *this = {.backgroundIndex = backgroundIndex}; }
    void SetItemData(int coins, int brushes, int hints, int background);
    void AddStarNew() { ++starnew; }

    int coin = 0;
    int brush = 0;
    int hint = 0;
    /// -1 when the box held none.
    int backgroundIndex = 0;
    int starnew = 0;
    int exp = 0;
};

/// What the player had just before that, so that a screen can count up from it.
struct HistoryGameData {
    /// Takes the snapshot.
    void SetData();

    int level = 0;
    int exp = 0;
    int coin = 0;
    int brush = 0;
    int hint = 0;
};

} // namespace Palwick
