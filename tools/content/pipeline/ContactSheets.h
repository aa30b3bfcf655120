#pragma once

#include "pipeline/Bakery.h"

namespace ContentTool {

/// Writes the thumbnails of baked pictures side by side, captioned, as line-NN.png and finished-NN.png, and their
/// figures as pictures.tsv.
void WriteContactSheets(const std::vector<Picture>& pictures, const Bakery& bakery, const Path& folder, int jobs);

} // namespace ContentTool
