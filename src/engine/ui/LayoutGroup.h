#pragma once

#include "engine/ui/Arrangement.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// A row or a column: places its node's active, non-floating children one after another, by their `LayoutHints`.
///
/// Along the axis a child has its hinted size; else a growing one has its share of what is left; else it has its
/// measured size, or the one that it already has. When a row is too narrow its measured children give way, so that
/// texts wrap or shrink. Across the axis a child without a hinted size is stretched (the way of a column) or measured
/// and aligned (the way of a row); one with a size is aligned, in the centre under `Stretch`.
///
/// Children are anchored at the centre, and their pivots and scales are left alone. They are placed again only when the
/// result would differ, so an animation may move them meanwhile.
class LayoutGroup : public Arrangement {
public:
    LayoutGroup(Axis axis, float spacing);

    void SetSpacing(float spacing);
    void SetPadding(Insets padding);
    /// Across the axis.
    void SetAlign(Align align);
    /// Along the axis, when nothing grows: centred in a row, from the top in a column, unless it is set.
    void SetJustify(Align justify);
    /// Inactive children keep their places, so that the others do not move when one comes or goes.
    void SetKeepsGaps(bool keepsGaps);

private:
    struct Item;
    using Items = std::vector<Item>;

    Vec2 MeasureMembers(float maxWidth) override;
    void PlaceMembers() override;

    Items Wishes(float maxWidth);
    float Gaps(const Items& items) const;
    float NeededLength(const Items& items) const;
    void ShareOut(Items& items, float length) const;
    void FitRow(Items& items, float width) const;
    void FitAcross(Items& items, Vec2 room) const;

    Axis m_axis;
    float m_spacing;
    Insets m_padding;
    Align m_align;
    Align m_justify;
    bool m_keepsGaps = false;
};

/// Places its node's active, non-floating children in equal cells, row by row from the top left.
class GridLayout : public Arrangement {
public:
    /// With 0 columns there is one row. With a cell width of 0 the columns share the node's width.
    GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {});

    Vec2 CellSize() const;

private:
    Vec2 MeasureMembers(float maxWidth) override;
    void PlaceMembers() override;
    int ColumnsFor(int cellCount) const;

    int m_columns;
    Vec2 m_cellSize;
    Vec2 m_spacing;
};

/// Brings the sizes and places in this node's whole tree up to date, now. It happens by itself before every frame is
/// drawn, on active nodes; call it before reading the size or position of something just built, shown or changed. The
/// node itself and the way down to it count as active.
void ResolveLayout(Node& node);

} // namespace Engine
