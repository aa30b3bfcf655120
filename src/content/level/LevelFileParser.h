#pragma once

#include "content/level/LevelFileData.h"

#include <functional>
#include <string_view>

namespace Palwick {

/// Reads a level file, on any thread. It throws an `Error` when the file is cut short, has a negative palette count or
/// repeats a cell. Once `shouldStop` says so it gives up, and what it returns is incomplete.
LevelFileData ParseLevelFileContents(std::string_view bytes, const std::function<bool()>& shouldStop = {});

} // namespace Palwick
