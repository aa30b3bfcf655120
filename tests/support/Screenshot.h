#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace Testing {

/// Writes the screen, as it is now, as a PNG file.
void SaveScreenshot(const std::string& path);

/// What the screen shows at a screen position (from the bottom left), or at the middle of a node. Each call draws a
/// frame.
Engine::Color32 PixelAt(Engine::Vec2 screenPosition);
Engine::Color32 PixelAt(Engine::AnyNode node);

/// `EXPECT_THAT(PixelAt(button), IsColor(Color::Hex(0xff6ca1)))`. The tolerance is for each channel, out of 255.
testing::Matcher<Engine::Color32> IsColor(Engine::Color expected, int tolerance = 2);

} // namespace Testing
