#pragma once

#include "play/controller/GameManager.h"

namespace Palwick {

/// Colours a batch of regions by itself, colour after colour, while the player watches. The `GameTools` own it.
class Brush : public Component {
public:
    void Run(RegionList regions);
    /// Gives input back at once.
    void Stop() { StopRoutines(); }

    /// Fills a region and shows it; nothing when it could not.
    Delegate<std::optional<RegionFill>(const Region&)> fill;

private:
    Routine Paint(LevelInfoPtr picture, RegionList regions);
};

} // namespace Palwick
