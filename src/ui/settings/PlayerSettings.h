#pragma once

#include "framework/storage/Stored.h"

/// What the player chooses in the settings, for the screens that obey it. These stay on the device.
namespace Palwick::PlayerSettings {

/// The library lists finished pictures at 1.
inline constexpr StoredInt kShowCompleted{"QV_SHOWCOMPLETELEVEL", 1, Storage::Direct};
/// At 1 the colour of a filled region comes in gradually.
inline constexpr StoredInt kShowColorFilling{"QV_SHOW_COLOR_FILLING", 0, Storage::Direct};
/// For all its name, the progress bar shows at 0.
inline constexpr StoredInt kShowProgress{"QV_SHOW_PROGRESS", 1, Storage::Direct};

} // namespace Palwick::PlayerSettings
