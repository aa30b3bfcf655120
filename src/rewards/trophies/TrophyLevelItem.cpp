/*
 * Draws a player level's trophy as shaded layers with stars on top, all placed relative to the
 * widget's own size. Layout prepares one hidden star row for each possible count. RefreshTrophy
 * then chooses the art, the shades and the row, and can be called again for another level.
 */
#include "rewards/trophies/TrophyLevelItem.h"

#include "content/art/ResMgr.h"
#include "content/art/TrophyLook.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {
namespace {

constexpr float kStarSide = 0.125f;
constexpr float kStarsBottom = 0.065f;

/// A row of stars on the plinth, placed by anchors so that it scales with the trophy.
View StarMark(int count)
{
    return Box(Times(count, [count](int index) {
        // The left edge of each star, with the row centred on 0.5. For three stars the edges are
        // 0.3125, 0.4375 and 0.5625, and the last star ends at 0.6875.
        const Vec2 corner{0.5f + kStarSide * static_cast<float>(2 * index - count) / 2, kStarsBottom};
        return Picture(Art("star")).Fill().Do([corner](Node& star) {
            star.SetAnchors(corner, corner + Vec2{kStarSide, kStarSide});
        });
    }));
}

// The layer must carry a ShadeColor, which Layout gives to the base and the centre but not to the
// highlight.
void Paint(Image& layer, Ref<Texture> sprite, const ShadeColorInfo& shade)
{
    layer.SetTexture(sprite);
    layer.GetNode().Get<ShadeColor>().SetColor(shade.top, shade.bottom);
}

} // namespace

View TrophyLevelItem::Layout()
{
    // clang-format off
    return Box(
        Picture().As("ImageBase", m_imageBase).With<ShadeColor>().Fill(),
        Picture().As("ImageCenter", m_imageCenter).With<ShadeColor>().Fill(),
        Picture().As("ImageHightLight", m_imageHightLight).Fill(),
        Times(TrophyLook::kPlayerLevelsPerColor, [this](int index) {
            return StarMark(index + 1).Bind(m_goStars).Fill().Hidden();
        }));
    // clang-format on
}

bool TrophyLevelItem::IsUnlock() const
{
    return DataManager::S().Level() >= m_nLevel;
}

void TrophyLevelItem::RefreshTrophy(int level)
{
    m_nLevel = level;
    // Only the art and the stars use the clamped level. IsUnlock compares the level as it was
    // given, so one above the maximum borrows the last trophy's art but stays locked until the
    // player truly reaches it.
    const int shown = std::clamp(level, 1, ResMgr::S().TrophyMaxLevel());
    for (size_t i = 0; i < m_goStars.size(); ++i)
        m_goStars[i]->SetActive(IsUnlock() && i == (shown - 1) % m_goStars.size());

    constexpr ShadeColorInfo kLocked{kBlack, kBlack};
    const ResMgr::TrophyLevelCache art = ResMgr::S().LoadTrophyLevelRes(shown);
    Paint(*m_imageBase, art.baseSprite, IsUnlock() ? art.baseColor : kLocked);
    Paint(*m_imageCenter, art.centerSprite, IsUnlock() ? art.materialColor : kLocked);
    m_imageHightLight->SetTexture(art.hightLightSprite);
}

} // namespace Palwick
