#pragma once

#include <string>
#include <string_view>

namespace Drive {

class Driver;

void RunCommand(Driver& driver, std::string_view line);

/// The table of commands, for `--help`.
std::string DescribeCommands();

} // namespace Drive
