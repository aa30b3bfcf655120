/*
 * Places members in equal cells, row after row. A cell width of 0 or less makes the columns share
 * the node's width, and a column count of 0 or less puts all the members in one row.
 */
#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {

float Span(int cells, float cell, float spacing)
{
    // Three cells of 100 with a spacing of 10 take 320, as no gap follows the last.
    return cells > 0 ? static_cast<float>(cells) * (cell + spacing) - spacing : 0;
}

} // namespace

GridLayout::GridLayout(int columns, Vec2 cellSize, Vec2 spacing)
    : m_columns(columns), m_cellSize(cellSize), m_spacing(spacing)
{}

Vec2 GridLayout::CellSize() const
{
    if (m_cellSize.x > 0) return m_cellSize;
    const auto columns = static_cast<float>(ColumnsFor(static_cast<int>(Members().size())));
    // The reverse of `Span`: a width of 320 with three columns and a spacing of 10 gives 330 / 3 -
    // 10 = 100.
    return {std::max((GetNode().Size().x + m_spacing.x) / columns - m_spacing.x, 0.0f), m_cellSize.y};
}

Vec2 GridLayout::MeasureMembers(float maxWidth)
{
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnsFor(count);
    // Rounds the rows up: 7 members in 3 columns need 3.
    const float height = Span((count + columns - 1) / columns, m_cellSize.y, m_spacing.y);
    // Columns that no member reaches take no width.
    if (m_cellSize.x > 0) return {Span(std::min(columns, count), m_cellSize.x, m_spacing.x), height};
    return {maxWidth == kUnbounded ? GetNode().Size().x : maxWidth, height};
}

void GridLayout::PlaceMembers()
{
    const std::vector<Node*> cells = Members();
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnsFor(count);
    const Vec2 size = CellSize();
    for (int i = 0; i < count; ++i)
        Place(*cells[i], Vec2(i % columns, i / columns) * (size + m_spacing), size);
}

int GridLayout::ColumnsFor(int cellCount) const
{
    // At least 1, since the callers divide by it even when there are no members.
    return m_columns > 0 ? m_columns : std::max(cellCount, 1);
}

} // namespace Engine
