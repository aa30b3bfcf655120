#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Puts one of a frame's drawings on an image that has a `ShadeColor`, in that frame's shade.
void ShowFrame(Image& image, Ref<Texture> drawing, int frameIndex);

/// The background that the player has chosen, cropped to its node.
class BagBackground : public Widget {
public:
    /// What it shows stays until the chosen one has arrived.
    void LoadSelected();
    /// The same, with the first background standing in while it has none.
    void LoadSelectedOrFirst();

private:
    View Layout() override;
    void Load(int index);

    Ref<Image> m_image;
};

} // namespace Palwick
