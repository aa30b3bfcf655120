/*
 * Keeps the records that let subclasses lay out children without redoing settled work; they supply
 * MeasureMembers and PlaceMembers. Measure caches sizes by width, and Arrange empties that cache
 * before it has the members placed. Place records what each child was given, and OwnSize reads
 * those records to tell a stretched size from the child's own.
 */
#include "engine/ui/Arrangement.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutPass.h"

namespace Engine {

namespace {

constexpr size_t kMeasurementsKept = 4;

} // namespace

Vec2 Arrangement::Measure(float maxWidth)
{
    // While the layout is dirty the cache is neither read nor filled, since its sizes may no
    // longer hold.
    if (GetNode().IsLayoutDirty()) return MeasureMembers(maxWidth);

    const auto known = std::ranges::find(m_measurements, maxWidth, &Measurement::maxWidth);
    if (known != m_measurements.end()) return known->size;
    if (m_measurements.size() == kMeasurementsKept) m_measurements.clear();
    m_measurements.push_back({maxWidth, MeasureMembers(maxWidth)});
    return m_measurements.back().size;
}

void Arrangement::Arrange()
{
    m_measurements.clear();
    // The order of the tests matters: the node's pointer may be followed only once its lifetime is
    // known to last.
    std::erase_if(m_placements,
        [this](const auto& entry) { return !entry.second.child.IsAlive() || entry.first->Parent() != &GetNode(); });
    if (IsEnabled()) PlaceMembers();
}

std::vector<Node*> Arrangement::Members(bool withInactive) const
{
    const LayoutPass& pass = LayoutPass::S();
    std::vector<Node*> members = GetNode().Children();
    std::erase_if(members, [&](const Node* child) {
        return child->Hints().isFloating || child->IsDoomed() || !(withInactive || pass.CountsAsActive(*child));
    });
    return members;
}

Vec2 Arrangement::OwnSize(const Node& child) const
{
    const Vec2 size = child.Size();
    const Placement* last = FindPlacement(child);
    if (!last) return size;
    // Taken for each axis: a child 100 wide that was stretched to 300 still reports 100, but if
    // its width has since become 120, that counts as its own.
    return {size.x == last->size.x ? last->ownSize.x : size.x, size.y == last->size.y ? last->ownSize.y : size.y};
}

void Arrangement::Place(Node& child, Vec2 corner, Vec2 size)
{
    const Vec2 room = GetNode().Size();
    // Turns a corner measured down from the top left into an offset from the node's centre, with y
    // upwards. In a 200 by 100 node, corner (10, 20) and size (50, 30) give (-90, 0), and a
    // centred pivot (-65, 15).
    const Vec2 bottomLeft(corner.x - room.x / 2, room.y / 2 - corner.y - size.y);
    const Vec2 position = bottomLeft + size * child.Pivot();

    const bool isCentred = child.AnchorMin() == Anchor::Center && child.AnchorMax() == Anchor::Center;
    // A child whose anchors were changed elsewhere is treated as new, so position and size are
    // both set again.
    const Placement* last = isCentred ? FindPlacement(child) : nullptr;
    const bool moves = !last || last->position != position;
    // A hinted size may be animated meanwhile, like the position.
    const bool isSizeGiven = child.Hints().width || child.Hints().height;
    const bool resizes = !last || last->size != size || !isSizeGiven;

    // Must be built before the size is set, because OwnSize compares the child's present size with
    // the previous record.
    const Placement placement{child.Life(), OwnSize(child), size, position};
    m_placements[&child] = placement;
    child.SetAnchor(Anchor::Center);
    if (moves) child.SetAnchoredPosition(position);
    if (resizes) child.SetSizeDelta(size);
}

void Arrangement::Invalidate()
{
    GetNode().InvalidateLayout();
}

const Arrangement::Placement* Arrangement::FindPlacement(const Node& child) const
{
    const auto found = m_placements.find(&child);
    // Comparing lifetimes keeps a new node at a reused address from inheriting an old record.
    return found != m_placements.end() && found->second.child == child.Life() ? &found->second : nullptr;
}

} // namespace Engine
