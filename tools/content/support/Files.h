#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ContentTool {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces `file` in one step, making its folder if need be. A file that already holds `bytes` is left alone.
void WriteFile(const Path& file, std::string_view bytes);

/// Makes `file` another name for `source`, or a copy of it where the file system cannot link the two.
void LinkFile(const Path& source, const Path& file);

/// A name beside `path` that no other thread or process is using.
Path TemporaryBeside(const Path& path);

/// The files under `folder` at any depth, sorted. A missing folder has none.
std::vector<Path> FilesUnder(const Path& folder);

} // namespace ContentTool
