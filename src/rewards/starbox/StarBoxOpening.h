#pragma once

#include "framework/Prelude.h"

// What every button of the star box does when it is tapped.

namespace Palwick {

/// Pays a full box. One that is not full shows its progress instead, and gives false.
bool TryOpenStarBox();

/// Presents the box that has just been paid, with its chest coming from a node. Input is blocked until it has landed.
void PresentStarBox(Ref<Node> chest);

} // namespace Palwick
