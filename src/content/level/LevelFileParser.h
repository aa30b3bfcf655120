#pragma once

#include "content/level/LevelFileData.h"

#include <functional>
#include <string_view>

namespace Palwick {

/// Reads a level file, on any thread. It throws an `Error` when the file is cut short, has a negative palette count or
/// repeats a cell. Once `shouldStop` says so it gives up, and what it returns is incomplete.
LevelFileData ParseLevelFileContents(std::string_view bytes, const std::function<bool()>& shouldStop = {});

/// Throws an `Error` that tells why when a file that read cannot be played: it has no picture, no region to colour,
/// a colour past its palette or a cell that names no region. A region of a negative colour needs none.
void RefuseUnplayable(const LevelFileData& data);

} // namespace Palwick
