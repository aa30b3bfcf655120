#pragma once

#include "framework/storage/Stored.h"

namespace Palwick {

/// Finished pictures give stars, and stars fill boxes of coins, some with a background.
class StarBoxes {
public:
    /// Stars towards the next box, and boxes opened so far.
    static constexpr StoredInt starNewCount{"QV_STARNEW"};
    static constexpr StoredInt openStarBoxCount{"QV_OPENSTARBOX"};

    /// The stars that a box needs: the same for every one.
    static constexpr int GetStarBoxOpenStar(int /*box*/ = 0) { return 3; }

    /// Boxes count from 1.
    static constexpr bool HoldsBackground(int box) { return box == 1 || box == 3 || (box >= 7 && (box - 7) % 5 == 0); }

    static void AddStarNewCount();
    /// Pays the box and makes it the pending award; nothing happens with too few stars.
    static void OpenStarNewBox();

private:
    static void GiveStarBoxAward();
};

} // namespace Palwick
