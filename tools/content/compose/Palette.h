#pragma once

#include "compose/drawing/Colour.h"

#include <array>
#include <string>
#include <string_view>

namespace ContentTool {

/// The colours of a backdrop, by the part that they play: one line of assets/pictures/palettes.txt.
struct Palette {
    std::string name;
    Compose::Colour skyHigh;
    Compose::Colour skyLow;
    Compose::Colour sun;
    Compose::Colour farLand;
    Compose::Colour nearLand;
    Compose::Colour water;
    Compose::Colour light;
    Compose::Colour dark;
    /// In an order in which neighbours, and the last and the first, go well together.
    std::array<Compose::Colour, 5> accents;
};

/// Throws `std::runtime_error` with the reason when the line is not a palette.
Palette ParsePalette(std::string_view line);

} // namespace ContentTool
