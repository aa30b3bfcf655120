#pragma once

namespace Palwick {

/// Gives the running application, which has its plugin already, the game's two scenes and starts the first.
void BootGame();

} // namespace Palwick
