/*
 * Builds a medal from four picture layers and a set of star rows, then dresses it for a level.
 * Layout creates every row hidden, and RefreshTrophy picks the one to show and colours everything
 * by whether the player has reached the level.
 */
#include "rewards/trophies/TrophyItem.h"

#include "content/art/ResMgr.h"
#include "content/art/TrophyLook.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View TrophyItem::Layout()
{
    const auto star = [](int) { return Icon("star", Space::Medium); };
    // clang-format off
    return Box(
        Picture().Bind(m_imageRibbon_b).Fill(),
        Picture().Bind(m_imageRibbon_a).Fill(),
        Picture().Bind(m_imageBase_b).Fill(),
        Picture().Bind(m_imageBase_a).Fill(),
        Times(TrophyLook::kClassicLevelsPerColor, [&](int index) {
            // Every row binds to the same list, so m_goLevels[i] is the row with i + 1 stars.
            return Row(0, Times(index + 1, star)).Bind(m_goLevels)
                .Padding({Space::Small, Space::Tight}).Backed(Colors::Ink, Corner::Round).Pin(Anchor::Bottom).Hidden();
        }));
    // clang-format on
}

bool TrophyItem::IsUnlock() const
{
    return DataManager::S().Level() >= m_nLevel;
}

void TrophyItem::RefreshTrophy(int level)
{
    // Set first, because earned() below asks IsUnlock, which compares the player's level with this
    // field.
    m_nLevel = level;
    const auto earned = [this](Color color) { return IsUnlock() ? color : kBlack; };
    const auto paint = [&](Image& layer, Ref<Texture> sprite, Color color) {
        layer.SetTexture(sprite);
        layer.SetColor(earned(color));
    };
    const ResMgr::TrophyCache art = ResMgr::S().LoadTrophyRes(level);
    paint(*m_imageRibbon_a, art.ribbonA, kWhite);
    paint(*m_imageRibbon_b, art.ribbonB, art.frameColor);
    paint(*m_imageBase_a, art.baseA, kWhite);
    paint(*m_imageBase_b, art.baseB, art.frameColor);
    for (size_t i = 0; i < m_goLevels.size(); ++i) {
        // Levels count from 1 and the rows repeat: with seven rows, level 7 shows index 6 and
        // level 8 starts again at index 0.
        m_goLevels[i]->SetActive(i == (level - 1) % m_goLevels.size());
        // The stars are icons drawn as text, so they are coloured through Text and not Image.
        for (Text* star : m_goLevels[i]->FindAllInTree<Text>())
            star->SetColor(earned(art.starColor));
    }
}

} // namespace Palwick
