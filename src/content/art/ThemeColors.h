#pragma once

#include "framework/Prelude.h"

#include <span>

namespace Palwick {

/// A vertical gradient.
struct ShadeColorInfo {
    Color top;
    Color bottom;

    bool operator==(const ShadeColorInfo&) const = default;
};

struct FramesInfo {
    int id = 0;
    ShadeColorInfo shade;
    /// It shares one pale drawing with other frames and differs from them by its shade alone.
    bool isShaded = true;
};

/// The colours that go with the shipped frames and trophies.
namespace ThemeColors {

std::span<const FramesInfo> Frames();

std::span<const Color> Trophies();
/// One for each of `Trophies`.
std::span<const Color> TrophyStars();

std::span<const ShadeColorInfo> LevelTrophyBases();
std::span<const ShadeColorInfo> LevelTrophyMaterials();

} // namespace ThemeColors

} // namespace Palwick
