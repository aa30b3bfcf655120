#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Fills the image on its node up to a rippling level, like water in a glass, and paints the rest over. It works on a
/// copy of the image's texture. The shipped swatches do without it, since it asks for a frame on every tick.
class ColorsBehaviour : public Component {
public:
    // The level and the waves' height are shares of the image's height; the waves' width is radians across it.
    float finishProgress = 0.5f;
    float waveHeight = 0.1f;
    float waveWidth = 7;
    /// At 0 the image stays as it is.
    float aniSpeed = 1;
    Color32 defaultColor;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Bitmap m_basePixels;
    std::optional<Texture> m_showTexture;
};

} // namespace Palwick
