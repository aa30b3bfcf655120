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

Bitmap Pattern(const PictureLook::Chequers& chequers)
{
    Bitmap pattern({kPatternSide, kPatternSide});
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x)
            pattern.At(x, y) = ((x < kSquareSide) == (y < kSquareSide) ? chequers.light : chequers.dark).To32();
    }
    return pattern;
}

} // namespace

PictureLook::PictureLook()
    : m_regionBackground(Pattern(m_regionChequers)), m_grayRegionBackground(Pattern(m_grayRegionChequers))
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

Color PictureLook::ArtTint(const LevelInfo& picture)
{
    const bool isFlat = picture.configData.IsProgramColor() && !picture.configData.IsGrayColor();
    return isFlat ? kBlack : kWhite;
}

bool PictureLook::IsSeeThrough(const LevelInfo& picture)
{
    return picture.configData.IsGrayColor() || !picture.configData.IsProgramColor();
}

Ref<Texture> PictureLook::PatternFor(const LevelInfo& picture)
{
    const bool isGray = picture.configData.IsGrayColor() || picture.configData.HasCategory(CategoryType::Mosaic);
    return isGray ? S().m_grayRegionBackground : S().m_regionBackground;
}

const PictureLook::Chequers* PictureLook::ChequersOf(const Texture& pattern)
{
    if (&pattern == &S().m_regionBackground) return &S().m_regionChequers;
    if (&pattern == &S().m_grayRegionBackground) return &S().m_grayRegionChequers;
    return nullptr;
}

} // namespace Palwick
