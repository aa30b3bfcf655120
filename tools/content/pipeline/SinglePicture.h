#pragma once

#include "bake/Baker.h"
#include "support/Files.h"

namespace ContentTool {

/// Bakes a drawing from anywhere into its three bundles in `folder`, named after the file. Whatever the file holds,
/// either all three appear or it is refused with its name and the reason.
void BakeFile(const Path& drawing, const Path& folder, const BakeOptions& options);

} // namespace ContentTool
