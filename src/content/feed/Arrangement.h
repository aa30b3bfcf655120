#pragma once

#include "content/feed/Levels.h"

// The orders in which the feed lists pictures, so that neighbours differ and locked pictures never crowd together.

namespace Engine {
class Random;
}

namespace Palwick {

/// Opens a batch with the closest pick of the player's style (0 for none), and then never repeats a style while
/// another is left.
void ArrangeRefreshLevels(Levels& batch, int userStyle, Engine::Random& random);

/// Writes one or two of the specials, of different themes, over the third and sixth pictures of a batch, where it has
/// them. Returns those that it placed.
Levels TryReplaceNormalLevels(Levels& batch, const Levels& specials, Engine::Random& random);

/// A category tab: themes take turns, and after the first picture each special is followed by two or three others.
void ArrangeTypeSpecialLevels(Levels& levels, const LevelTest& isSpecial, Engine::Random& random);

} // namespace Palwick
