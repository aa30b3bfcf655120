/*
 * Measures and places members one after another, in a row or a column. Both passes begin with
 * `Wishes`, which gives each member the size it would like. A row then goes through `FitRow`,
 * which narrows what can give way, and `ShareOut` divides the remaining length among the members
 * that grow. Widths are settled before heights, because content is measured for a given width.
 * Placing works everything out again from the node's actual size and keeps nothing from the
 * measuring pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"

namespace Engine {

/// A child, and the size that it has come to so far.
struct LayoutGroup::Item {
    Node* node = nullptr;
    // Null for a node without a `Measurable`; its own size then stands in for a measured one, and
    // a row does not narrow it.
    Measurable* content = nullptr;
    Vec2 size;
    /// 0 when a hinted size overrules it.
    float grow = 0;

    const LayoutHints& Hints() const { return node->Hints(); }
    float MaxWidth() const { return Hints().maxWidth.value_or(kUnbounded); }
    // A hinted width is binding, and a member that grows gets its width from `ShareOut` instead.
    bool GivesWay() const { return content && !Hints().width && grow == 0; }

    void SetWidth(float width)
    {
        // A new width may change the height that the content needs, so it is measured again unless
        // a hint fixes the height.
        if (std::exchange(size.x, width) != width && content && !Hints().height) size.y = content->Measure(width).y;
    }
};

namespace {

/// A row that was measured must not find itself too narrow by a rounding error.
constexpr float kTolerance = 0.01f;

float Offset(Align align, float spare)
{
    if (align == Align::Start) return 0;
    // `Stretch` ends up here when there is nothing to stretch, as with a hinted size or a single
    // member, and is centred. A negative spare makes a centred member stick out equally on both
    // sides.
    return align == Align::End ? spare : spare / 2;
}

/// The limit to which the widest must be cut for all to fit; the narrow ones stay whole.
float WidthLimit(std::vector<float> widths, float room)
{
    // Going from the narrowest up lets each one that fits leave its unused share to the rest.
    // Widths of 50, 100 and 200 in a room of 240: 50 is under 80 and leaves 190 for two, 100 is
    // over 95, so the limit is 95.
    std::ranges::sort(widths);
    for (size_t i = 0; i < widths.size(); ++i) {
        const float share = room / static_cast<float>(widths.size() - i);
        if (widths[i] > share + kTolerance) return std::max(share, 0.0f);
        room -= widths[i];
    }
    return kUnbounded;
}

} // namespace

// By default a row centres its members both ways, and a column stretches them across and starts at
// the top.
LayoutGroup::LayoutGroup(Axis axis, float spacing)
    : m_axis(axis), m_spacing(spacing), m_align(axis == Axis::Horizontal ? Align::Center : Align::Stretch),
      m_justify(axis == Axis::Horizontal ? Align::Center : Align::Start)
{}

void LayoutGroup::SetSpacing(float spacing)
{
    m_spacing = spacing;
    Invalidate();
}

void LayoutGroup::SetPadding(Insets padding)
{
    m_padding = padding;
    Invalidate();
}

void LayoutGroup::SetAlign(Align align)
{
    m_align = align;
    Invalidate();
}

void LayoutGroup::SetJustify(Align justify)
{
    m_justify = justify;
    Invalidate();
}

void LayoutGroup::SetKeepsGaps(bool keepsGaps)
{
    m_keepsGaps = keepsGaps;
    Invalidate();
}

Vec2 LayoutGroup::MeasureMembers(float maxWidth)
{
    const float room = std::max(maxWidth - m_padding.Total().x, 0.0f);
    const bool isRow = m_axis == Axis::Horizontal;
    // A row first asks for widths without a limit, to find out whether it has to be narrowed at
    // all.
    Items items = Wishes(isRow ? kUnbounded : room);
    float length = NeededLength(items);
    // The narrowing is done while measuring too, since narrower content may be taller and so make
    // the row thicker.
    if (isRow && length > room) {
        length = room;
        FitRow(items, room);
    }

    float thickness = 0;
    for (const Item& item : items)
        thickness = std::max(thickness, isRow ? item.size.y : item.size.x);
    return (isRow ? Vec2(length, thickness) : Vec2(thickness, length)) + m_padding.Total();
}

void LayoutGroup::PlaceMembers()
{
    const Vec2 inside = GetNode().Size() - m_padding.Total();
    const Vec2 room(std::max(inside.x, 0.0f), std::max(inside.y, 0.0f));
    const bool isRow = m_axis == Axis::Horizontal;
    Items items = Wishes(isRow ? kUnbounded : room.x);
    // Has to come before `FitAcross`: narrowing may measure a height anew, which would overwrite a
    // stretched one.
    if (isRow) FitRow(items, room.x);
    FitAcross(items, room);
    if (!isRow) ShareOut(items, room.y);

    float spare = Along(m_axis, room) - Gaps(items);
    for (const Item& item : items)
        spare -= Along(m_axis, item.size);
    const bool spreads = m_justify == Align::Stretch && items.size() > 1 && spare > 0;
    // Three members of 50 in a length of 250 with a spacing of 10 have 80 to spare, so each gap
    // becomes 10 + 40.
    const float step = m_spacing + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);

    float along = spreads ? 0 : Offset(m_justify, spare);
    for (const Item& item : items) {
        const Vec2 around = room - item.size;
        const Vec2 corner = isRow ? Vec2(along, Offset(m_align, around.y)) : Vec2(Offset(m_align, around.x), along);
        Place(*item.node, corner + Vec2(m_padding.left, m_padding.top), item.size);
        along += Along(m_axis, item.size) + step;
    }
}

LayoutGroup::Items LayoutGroup::Wishes(float maxWidth)
{
    Items items;
    for (Node* node : Members(m_keepsGaps)) {
        const LayoutHints& hints = node->Hints();
        Item item{node, node->Find<Measurable>(), OwnSize(*node)};
        // With both sizes hinted there is nothing left to measure.
        if (item.content && !(hints.width && hints.height)) {
            // A hinted width overrules both the room and the member's `maxWidth`.
            const float limit = hints.width.value_or(std::min(maxWidth, item.MaxWidth()));
            item.size = item.content->Measure(limit);
            item.size.x = std::min(item.size.x, limit);
        }
        item.size = {hints.width.value_or(item.size.x), hints.height.value_or(item.size.y)};
        // Growing works along the axis only, so a hint across it does not matter here.
        if (!(m_axis == Axis::Horizontal ? hints.width : hints.height)) item.grow = hints.grow;
        items.push_back(item);
    }
    return items;
}

float LayoutGroup::Gaps(const Items& items) const
{
    return items.empty() ? 0 : m_spacing * static_cast<float>(items.size() - 1);
}

float LayoutGroup::NeededLength(const Items& items) const
{
    float length = Gaps(items);
    float shares = 0;
    float largestShare = 0;
    for (const Item& item : items) {
        shares += item.grow;
        if (item.grow > 0)
            largestShare = std::max(largestShare, Along(m_axis, item.size) / item.grow);
        else
            length += Along(m_axis, item.size);
    }
    // The member that needs most for each unit of `grow` sets the unit. Wishes of 60 and 100 with
    // `grow` 1 and 2 ask for 60 and 50 a unit, so the two need 3 * 60 = 180 and neither falls
    // short.
    return length + shares * largestShare;
}

void LayoutGroup::ShareOut(Items& items, float length) const
{
    float left = length - Gaps(items);
    float shares = 0;
    for (const Item& item : items) {
        shares += item.grow;
        // Members that do not grow are served first; the rest is what gets divided.
        if (item.grow == 0) left -= Along(m_axis, item.size);
    }
    for (Item& item : items) {
        if (item.grow == 0) continue;
        // With 300 left, members with `grow` 1 and 2 get 100 and 200. If none grows, the loop
        // skips them all and does not divide by the zero sum.
        const float share = std::max(left, 0.0f) * item.grow / shares;
        // A column sets the height outright. In a row the content may be measured again, so a
        // difference within the tolerance is ignored, and `maxWidth` can leave part of a share
        // unused.
        if (m_axis == Axis::Vertical)
            item.size.y = share;
        else if (std::abs(share - item.size.x) > kTolerance)
            item.SetWidth(std::min(share, item.MaxWidth()));
    }
}

void LayoutGroup::FitRow(Items& items, float width) const
{
    float room = width - Gaps(items);
    std::vector<float> yielding;
    // Members that grow are in neither sum: they get what is left after the others have been
    // narrowed.
    for (const Item& item : items) {
        if (item.GivesWay())
            yielding.push_back(item.size.x);
        else if (item.grow == 0)
            room -= item.size.x;
    }

    const float limit = WidthLimit(std::move(yielding), room);
    for (Item& item : items)
        if (item.GivesWay() && item.size.x > limit) item.SetWidth(limit);
    ShareOut(items, width);
}

void LayoutGroup::FitAcross(Items& items, Vec2 room) const
{
    const bool stretches = m_align == Align::Stretch;
    // Hinted sizes stand even when the members stretch. In a row that does not stretch, content
    // taller than the room is still cut down to it, while a node without content keeps its height.
    for (Item& item : items) {
        if (m_axis == Axis::Vertical) {
            if (stretches && !item.Hints().width) item.size.x = std::min(room.x, item.MaxWidth());
        } else if (!item.Hints().height && (stretches || (item.content && item.size.y > room.y))) {
            item.size.y = room.y;
        }
    }
}

} // namespace Engine
