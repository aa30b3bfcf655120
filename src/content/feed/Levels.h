#pragma once

#include "content/level/LevelInfoPtr.h"

#include <functional>
#include <vector>

namespace Palwick {

/// A list of pictures, and the few things that all the feed's rules do with one. Each keeps the order.
using Levels = std::vector<LevelInfoPtr>;
using LevelTest = std::function<bool(const LevelInfo&)>;

void Append(Levels& levels, const Levels& more);
void RemoveAll(Levels& levels, const Levels& unwanted);
Levels WithoutRepeats(Levels levels);
Levels WithoutProgress(Levels levels);
std::vector<int> IdsOf(const Levels& levels);

struct SplitLevels {
    Levels normal;
    Levels special;
};

SplitLevels SplitSpecials(const Levels& levels, const LevelTest& isSpecial);

} // namespace Palwick
