#pragma once

#include <memory>

namespace Palwick {

class LevelInfo;

/// How a picture is passed around and kept, in `Args` too. For headers that need no more than the name.
using LevelInfoPtr = std::shared_ptr<LevelInfo>;

} // namespace Palwick
