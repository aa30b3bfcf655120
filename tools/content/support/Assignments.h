#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentTool {

struct Assignment {
    std::string name;
    std::string value;
};

/// Reads lines of the form `name = value`, in order. Blank lines and lines that start with `#` are skipped; any other
/// line, and a name that comes twice, is refused with its line number.
std::vector<Assignment> ParseAssignments(std::string_view text);

} // namespace ContentTool
