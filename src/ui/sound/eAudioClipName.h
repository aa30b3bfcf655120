/*
 * Ids of the game's sounds, whose order `NameOf` in `SoundManager.cpp` relies on.
 */
#pragma once

#include "framework/Prelude.h"

namespace Palwick {

enum class eAudioClipName { None, BGM, AddCoin, ReduceCoin, ButtonClick };

} // namespace Palwick
