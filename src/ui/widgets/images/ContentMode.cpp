/*
 * Compares the parent's size with the node's own and turns the ratios into a scale, leaving the
 * size itself alone.
 */
#include "ui/widgets/images/ContentMode.h"

#include "engine/ui/LayoutGroup.h"

namespace Palwick {

void ContentMode::Layout()
{
    Node& node = GetNode();
    ResolveLayout(node);
    // Without a parent there is nothing to fit, and a zero size would divide by zero.
    if (!node.Parent() || node.Size().x <= 0 || node.Size().y <= 0) return;

    const Vec2 room = node.Parent()->Size();
    const Vec2 ratio(room.x / node.Size().x, room.y / node.Size().y);
    switch (m_contentMode) {
    case EnumContentMode::None: return;
    case EnumContentMode::ScaleToFill: return node.SetScale(ratio);
    // A 200 by 100 node in a 100 by 100 parent has ratios 0.5 and 1: fit takes 0.5 and stays
    // inside, fill takes 1 and overflows sideways.
    case EnumContentMode::ScaleAspectFit: return node.SetScale(std::min(ratio.x, ratio.y));
    case EnumContentMode::ScaleAspectFill: return node.SetScale(std::max(ratio.x, ratio.y));
    }
}

Routine ContentMode::FirstLayout()
{
    if (!m_layoutAtStart) co_await NextFrame();
    Layout();
}

} // namespace Palwick
