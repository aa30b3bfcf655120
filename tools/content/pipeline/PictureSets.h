#pragma once

#include "pipeline/Picture.h"
#include "support/Files.h"

namespace ContentTool {

/// The pictures that the recipes in `folder` (assets/pictures) describe, and after them those that
/// `drawings/drawings.txt` lists there, if it does. They draw with `motifs`, which must outlive them.
std::vector<Picture> LibraryPictures(const Path& folder, const Motifs& motifs);

/// The pictures that pictures.txt in `folder` (assets/test-pictures) lists.
std::vector<Picture> TestPictures(const Path& folder);

} // namespace ContentTool
