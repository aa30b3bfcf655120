#pragma once

#include "framework/lists/IUListItemView.h"

namespace Palwick {

/// Tells a grid of pictures that every item is as large as its cell.
class LevelListItemView : public IUListItemView {};

} // namespace Palwick
