#include "play/picture/PictureLook.h"

#include "content/level/LevelInfo.h"
#include "framework/util/Utils.h"

namespace Palwick {

namespace {

/// Art with no bare edges stays smooth without mipmaps this far, and making them is a third of opening a picture.
constexpr float kMostTexelsUnderLines = 4;

/// In texels, which are finer than the picture's pixels so that the squares stay crisp at full zoom.
constexpr int kSquareSide = 64;
constexpr int kPatternSide = 2 * kSquareSide;

Bitmap Chequers(uint32_t light, uint32_t dark)
{
    Bitmap pattern({kPatternSide, kPatternSide});
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x)
            pattern.At(x, y) = Color::Hex((x < kSquareSide) == (y < kSquareSide) ? light : dark).To32();
    }
    return pattern;
}

} // namespace

// The second pattern has a hue, or it would be lost among the greys around it.
PictureLook::PictureLook()
    : m_regionBackground(Chequers(0xdddce3, 0xaaa8b6)), m_grayRegionBackground(Chequers(0xd9c8f2, 0xb29bdc))
{
    m_regionBackground.SetRepeating(true);
    m_grayRegionBackground.SetRepeating(true);
    for (Material* material : {&m_gray, &m_underLines})
        material->SetFloat("_MinifiedFrom", kMostTexelsUnderLines);
}

Ref<Texture> PictureLook::ArtOf(const LevelInfo& picture)
{
    return Utils::IsLowMemoryDevice() ? picture.levelFinishIcon : picture.levelOrgTexture;
}

Ref<Texture> PictureLook::PatternFor(const LevelInfo& picture)
{
    const bool isGray = picture.configData.IsGrayColor() || picture.configData.HasCategory(CategoryType::Mosaic);
    return isGray ? S().m_grayRegionBackground : S().m_regionBackground;
}

} // namespace Palwick
