#pragma once

#include "content/level/LevelFileData.h"
#include "framework/Prelude.h"

namespace Palwick {

/// In pixels, and safe to divide by whatever a damaged level file says.
inline Vec2 ImageSize(const LevelFileData& file)
{
    return {std::max(file.imageWidth, 1), std::max(file.imageHeight, 1)};
}

/// The scale that gets a picture into its room. One that is smaller is not enlarged.
inline float FitScale(Vec2 size, Vec2 room)
{
    return std::min({room.x / size.x, room.y / size.y, 1.0f});
}

} // namespace Palwick
