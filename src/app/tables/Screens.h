#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The game's screens, in the order in which they are built.
std::vector<View> AllScreens();

} // namespace Palwick
