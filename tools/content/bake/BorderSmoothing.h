#pragma once

#include "bake/BorderTracing.h"

namespace ContentTool::Baking {

/// A staircase made into a curve. The regions on both sides share it, so they meet with no gap.
struct Border {
    int left = kOutside;
    int right = kOutside;
    /// Borders that meet have the same corner here, and the same point at that end.
    Corner from;
    Corner to;
    Polyline points;
};

/// `crisp` is the drawing that was traced. `smooth` is the same with blended edges, which tell to a fraction of a
/// pixel where each one runs.
std::vector<Border> SmoothBorders(const std::vector<Staircase>& staircases, const Image& crisp, const Image& smooth);

/// The same borders with as few points as keep them within `tolerance` pixels of where they were.
std::vector<Border> Simplified(std::vector<Border> borders, float tolerance);

} // namespace ContentTool::Baking
