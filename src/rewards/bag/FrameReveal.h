#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Engine {
class Particles;
}

namespace Palwick {

class BagItem;

/// The show for a frame that has been bought: its locked cell comes to the middle, spins, turns out to be the frame,
/// and flies to its place in the grid. Its node lies over the whole bag.
class FrameReveal : public Widget {
public:
    /// Input is blocked until `finished`. The grid scrolls to `placeInGrid` meanwhile.
    void Play(BagItem& frame, const Node& cell, Node& grid, int placeInGrid, Action finished);

private:
    View Layout() override;
    Routine Steps(BagItem* frame, Vec2 start, Ref<Node> grid, int placeInGrid, Action finished);

    Ref<Image> m_imageAniPanel;
    Ref<Node> m_goImageLight;
    Ref<Particles> m_goEffect;
};

} // namespace Palwick
