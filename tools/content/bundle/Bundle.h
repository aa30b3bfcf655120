#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ContentTool {

/// Named files and their bytes.
using FileSet = std::map<std::string, std::string>;

/// A bundle as the game reads it: a ZIP file of `entries`. The same entries always give the same bytes.
std::string PackBundle(const FileSet& entries);

FileSet UnpackBundle(std::string_view bytes);

} // namespace ContentTool
