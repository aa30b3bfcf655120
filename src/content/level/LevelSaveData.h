#pragma once

#include "content/level/ColoredRegions.h"
#include "framework/Prelude.h"

#include <cstdint>

namespace Palwick {

/// A picture's saved progress. The colouring controller holds those of started pictures and writes them to its save
/// file; the picture's `LevelInfo` shares it.
struct LevelSaveData {
    /// More than any picture has: pictures stay under 30,000 triangles, and each region has one at least.
    static constexpr int kMostRegions = 1 << 16;

    Json ToJson() const;
    /// Never fails: what cannot be read takes its default. Of the coloured ids it keeps the first of each that the
    /// picture, of `regionCount` regions, can have.
    void FromJson(const Json& node, int regionCount = kMostRegions);
    /// Whether a node is a record as `ToJson` writes it: the coloured ids, and the other fields of their types.
    static bool IsSound(const Json& node);

    ColoredRegions coloredRegions;
    /// The player's works are sorted by it.
    int64_t playTime = 0;
    /// Seconds spent colouring.
    int usedTime = 0;
    int useHintCount = 0;
    int useBrushCount = 0;
    /// When it was first opened, in seconds since 1970 began on the local clock.
    int64_t firstStartTime = 0;
    /// The colour on which the gift package sits; -1 for none.
    int specPackageColorIndex = -1;
    /// The gift package was not taken (0), taken without a video (1) or taken with one (2).
    int watchedPackageAd = 0;
};

} // namespace Palwick
