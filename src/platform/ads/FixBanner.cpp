/*
 * Makes room for the banner by shifting one vertical layout value of a node by the banner's
 * height. Fix picks which value from the anchors, remembers it and its old setting, and writes the
 * new one; Reset writes the old one back.
 */
#include "platform/ads/FixBanner.h"

#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"

namespace Palwick {

void FixBanner::EnableAfterFirstWin()
{
    SetEnabled(DataManager::totalWinCount.Get() > 0);
}

void FixBanner::OnEnable()
{
    // The flag is set before fitting and Reset does not clear it, so enabling again does not shift
    // the node twice.
    if (!std::exchange(m_hasFitted, true)) Fix();
}

void FixBanner::Fix()
{
    m_fixedType = ChooseFit();
    // Read afresh each time, so a second Fix without a Reset between would take the shifted value
    // as the original.
    m_originalY = FittedY();
    const float height = NimJni::GetAdHeight();
    SetFittedY(m_originalY + (m_bannerPosition == BannerPosition::Top ? -height : height));
}

void FixBanner::Reset()
{
    // Before the first Fix the type is None and this changes nothing.
    SetFittedY(m_originalY);
}

FixBanner::FixedType FixBanner::ChooseFit() const
{
    const Vec2 min = GetNode().AnchorMin();
    const Vec2 max = GetNode().AnchorMax();
    const bool spansHeight = min.y == 0 && max.y == 1;
    if (m_bannerPosition == BannerPosition::Bottom)
        return spansHeight ? FixedType::OffsetMin : FixedType::AnchoredPosition;
    // A top banner only shrinks a node stretched in both directions; others stay put.
    return spansHeight && min.x == 0 && max.x == 1 ? FixedType::OffsetMax : FixedType::None;
}

float FixBanner::FittedY() const
{
    if (m_fixedType == FixedType::OffsetMin) return GetNode().OffsetMin().y;
    return m_fixedType == FixedType::OffsetMax ? GetNode().OffsetMax().y : GetNode().AnchoredPosition().y;
}

void FixBanner::SetFittedY(float y)
{
    Node& node = GetNode();
    switch (m_fixedType) {
    case FixedType::OffsetMin: return node.SetOffsets({node.OffsetMin().x, y}, node.OffsetMax());
    case FixedType::OffsetMax: return node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x, y});
    case FixedType::AnchoredPosition: return node.SetAnchoredY(y);
    case FixedType::None: return;
    }
}

} // namespace Palwick
