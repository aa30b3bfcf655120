#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace Testing {

inline constexpr Engine::Color kSampleAccent = Engine::Color::Hex(0xff6ca1);
inline constexpr Engine::Color kSamplePage = Engine::Color::Hex(0xf4f4f4);

/// "Sample/ButtonCount", 100 units below the top, which counts its clicks in its label; and "Sample/List", over the
/// lower 800 units, with "Row0" to "Row29". `report` hears "clicked 1", "scrolled", "back", "paused", "resumed" and
/// "quit".
void BuildSampleScene(std::function<void(const std::string&)> report);

} // namespace Testing
