#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

// The moving faces of the tools and the offers, and the names of their clips.

namespace Palwick {

/// A single wag.
inline constexpr const char* kWagOnce = "HtTishiOnce";
/// A wag and a rest, over and over.
inline constexpr const char* kWagLoop = "HtTishi";
/// The switch that plays that loop.
inline constexpr const char* kIsLoop = "IsLoop";
/// The greeting of the free-coins button.
inline constexpr const char* kWatchVideo = "WatchVideo";
inline constexpr const char* kBrushSweep = "animation";

/// Gives a face an `Animator` with the wags and the greeting.
View Wagging(const View& face);
/// A brush as a `Skeleton` that can sweep.
View SweepingBrush(float size);

} // namespace Palwick
