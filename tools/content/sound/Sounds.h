#pragma once

#include "bundle/Bundle.h"

namespace ContentTool {

class BakeCache;

/// The game's sounds and its music, synthesised, as WAV files by entry name.
FileSet Sounds(const BakeCache& cache);

} // namespace ContentTool
