#pragma once

#include "support/Files.h"

namespace ContentTool {

/// Looks at every picture on the mirror of a built content folder as `FindStrays` does, and prints those that show
/// colour past their lines while they are coloured, the most first, with where the largest patch of each lies.
void ReportStrays(const Path& content, int jobs);

} // namespace ContentTool
