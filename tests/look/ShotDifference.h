#pragma once

#include "engine/assets/Bitmap.h"

#include <string>

namespace Testing {

/// How far a fresh screenshot is from its reference. A pixel's difference is the largest of its three channels', out
/// of 255. The shot is measured whole and in square tiles, so that a change confined to a few thumbnails, which is
/// lost in the whole screen's figures, still shows in its tiles.
struct ShotDifference {
    /// Below this a pixel's difference is too faint to see, and is not counted as changed.
    static constexpr int kVisible = 32;
    static constexpr int kTile = 32;

    /// A tile, by its top left corner's pixel, counted from the top left.
    struct Tile {
        int x = 0;
        int y = 0;
    };

    /// The mean difference, and the share of changed pixels, over the whole shot.
    double mean = 0;
    double changed = 0;
    /// The same for the tile where each is highest, and where that tile begins, from the top left.
    double tileMean = 0;
    double tileChanged = 0;
    Tile tileOfMean;
    Tile tileOfChanged;
    bool isSameSize = true;

    static ShotDifference Between(const Engine::Bitmap& reference, const Engine::Bitmap& shot);

    /// Whether the two look the same to a player. The margins pass a rounding of a level or two anywhere, and a few
    /// scattered pixels, but not a thumbnail drawn soft, a line out of place or a word changed.
    bool IsAlike() const;
    std::string Describe() const;
};

/// The reference dimmed to light grey, with each changed pixel in red as strong as its difference: where to look.
Engine::Bitmap DifferenceImage(const Engine::Bitmap& reference, const Engine::Bitmap& shot);

} // namespace Testing
