#pragma once

#include <functional>
#include <string_view>

namespace ContentTool {

/// Calls `work` with every index below `count`, on up to `jobs` threads, and shows a progress bar under `title` when
/// that takes a while. One failure does not stop the rest: they are all refused together at the end, in index order.
void RunInParallel(std::string_view title, size_t count, int jobs, const std::function<void(size_t)>& work);

} // namespace ContentTool
