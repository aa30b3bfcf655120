#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ContentTool {

/// Runs `work` in a child process and returns its bytes. A crash in there, or taking longer than `limit`, becomes a
/// refusal like any other failure. Call it before the program has started threads.
std::string RunIsolated(std::chrono::seconds limit, const std::function<std::string()>& work);

} // namespace ContentTool
