#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The materials and patterns that every view of a picture shares, for the whole run.
class PictureLook : public Service<PictureLook> {
public:
    /// A pattern repeats after this many of the picture's pixels.
    static constexpr float kPatternPeriod = 24;

    /// The full-colour art or, on a device with little memory, the finished thumbnail.
    static Ref<Texture> ArtOf(const LevelInfo& picture);
    /// The art's tint behind the regions: black where they have flat colours, so that it shows only in their seams.
    static Color ArtTint(const LevelInfo& picture);
    /// Its filled regions uncover the art, instead of taking their palette colour.
    static bool IsSeeThrough(const LevelInfo& picture);

    static Ref<Material> GrayShader() { return S().m_gray; }
    /// Draws line art and digits sharply.
    static Ref<Material> SharpShader() { return S().m_sharp; }
    /// Draws art whose edges all lie under lines.
    static Ref<Material> UnderLinesShader() { return S().m_underLines; }
    /// What marks the selected colour's regions.
    static Ref<Texture> PatternFor(const LevelInfo& picture);

    /// A pattern of light and dark squares, two a period on each side, the first light one in its corner.
    struct Chequers {
        Color light;
        Color dark;
    };
    /// Null unless it is one of the patterns that `PatternFor` gives.
    static const Chequers* ChequersOf(const Texture& pattern);

    PictureLook();

private:
    Material m_gray{Shader::Gray};
    Material m_sharp{Shader::DistanceField};
    Material m_underLines{Shader::Plain};
    Chequers m_regionChequers{Color::Hex(0xdddce3), Color::Hex(0xaaa8b6)};
    /// It has a hue, or it would be lost among the greys around it.
    Chequers m_grayRegionChequers{Color::Hex(0xd9c8f2), Color::Hex(0xb29bdc)};
    Texture m_regionBackground;
    Texture m_grayRegionBackground;
};

} // namespace Palwick
