#pragma once

#include <string>

namespace Testing {

/// Fails the test for each file of a data folder that cannot be read as what it is, or that the game has set aside.
void ExpectSoundFiles(const std::string& dataFolder);

} // namespace Testing
