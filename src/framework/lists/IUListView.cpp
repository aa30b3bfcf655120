/*
 * Shows a window of a long run of items by moving a pool of cells about on a scrolled content
 * node. The first SetDataCount prepares the list: it builds one cell, measures it and runs the
 * subclass's Init, whose results the refresh relies on. A refresh asks the subclass for the
 * content's size, the first index and the capacity, then has the renderer fill each cell in view.
 * Scrolling refreshes only when the first index changes; a resize or new options prepare the list
 * again.
 */
#include "framework/lists/IUListView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "framework/lists/IUListItemView.h"

namespace Zeltor {

IUListView::IUListView(View cell, ListOptions options) : m_cellView(std::move(cell)), m_options(options) {}

void IUListView::SetDataCount(int count)
{
    if (!std::exchange(m_isInitialized, true)) Prepare();
    m_count = std::max(count, 0);
    Refresh();
}

void IUListView::ForceUpdateList()
{
    if (m_isInitialized) Refresh();
}

void IUListView::Jump2Index(int index, Action done)
{
    float share = 0;
    const float length = Along(m_content->Size());
    // With no items, or content that fits the view, `share` stays 0, the start of the list, and
    // nothing is divided by a range of 0.
    if (const float range = length - Along(ViewSize()); m_count > 0 && range > 0) {
        index = std::clamp(index, 0, m_count - 1);
        const Vec2 centre = GetItemAnchorPos(index);
        // From the content's start to the item's near edge. With content 1000 long, a view of 400
        // and an item of 100 centred at y 150, this is 500 - 150 - 50 = 300, and the share is 300
        // / 600 = 0.5.
        const float distance = length / 2 + (IsVertical() ? -centre.y : centre.x) - Along(GetItemSize(index)) / 2;
        share = Clamp01(distance / range);
    }
    const Vec2 from = NormalizedPosition();
    // The vertical position is 1 at the top and 0 at the end, hence the reversal.
    const Vec2 to = IsVertical() ? Vec2(from.x, 1 - share) : Vec2(share, from.y);
    Scroll().StopMovement();
    Tweens::Scroll(Scroll(), to, kJumpSeconds).Then(std::move(done));
}

ScrollView& IUListView::Scroll() const
{
    return GetNode().Get<ScrollView>();
}

Vec2 IUListView::NormalizedPosition() const
{
    return Scroll().NormalizedPosition();
}

void IUListView::SetOptions(const ListOptions& options)
{
    m_options = options;
    Scroll().SetAxis(IsVertical() ? Axis::Vertical : Axis::Horizontal);
    OnResize();
}

int IUListView::GetCurrentShowItemNum() const
{
    // Fewer remain near the end: a capacity of 8 from index 95 of 100 gives 5.
    return std::min(GetMaxShowItemNum(), m_count - GetStartIndex());
}

void IUListView::OnAttach()
{
    Node& list = GetNode();
    m_content = list.AddChild("content");
    m_content->SetAnchor(Anchor::TopLeft);
    m_content->SetPivot(Anchor::TopLeft);

    ScrollView& scroll = list.GetOrAdd<ScrollView>();
    scroll.SetAxis(IsVertical() ? Axis::Vertical : Axis::Horizontal);
    scroll.SetContent(m_content);
    scroll.scrolled.Add(this, &IUListView::OnScrolled);
    if (m_options.needMask) list.GetOrAdd<Mask>();
}

void IUListView::OnResize()
{
    // A list in a row or a column may be filled before the layout has given it a size.
    if (!m_isInitialized) return;
    Prepare();
    Refresh();
}

Vec2 IUListView::SizeOfLength(float length) const
{
    return IsVertical() ? Vec2(ViewSize().x, length) : Vec2(length, ViewSize().y);
}

float IUListView::ScrollOffset() const
{
    const Vec2 position = m_content->AnchoredPosition();
    return IsVertical() ? position.y : -position.x;
}

Vec2 IUListView::PlaceInLine(float distance, Vec2 cellSize) const
{
    const Vec2 reach = (m_content->Size() - cellSize) / 2;
    const auto side = [this](Alignment low, Alignment high) {
        // Gives -1, 0 or 1. An alignment meant for the other axis matches neither side and so
        // centres the cell.
        return static_cast<float>((m_options.alignment == high) - (m_options.alignment == low));
    };
    if (IsVertical()) return {reach.x * side(Alignment::Left, Alignment::Right), reach.y - distance};
    return {distance - reach.x, reach.y * side(Alignment::Bottom, Alignment::Top)};
}

Vec2 IUListView::MeasureItem(int index) const
{
    // Needs a cell to exist, which is why Prepare builds one before it measures.
    const Node& cell = *m_cells.front().node;
    const auto* itemView = cell.Find<IUListItemView>();
    return itemView ? itemView->GetItemSize(index) : cell.Size();
}

float IUListView::LengthOfLines(int lines) const
{
    // The last line has no gap after it: 3 lines of 100 with a spacing of 10 take 320.
    const float cells = lines > 0 ? LinePitch() * static_cast<float>(lines) - Along(m_options.spacing) : 0;
    return std::abs(Along(m_options.padding)) + cells;
}

int IUListView::FirstVisibleIndex(int itemsPerLine) const
{
    const int64_t line =
        StepsIn(ScrollOffset() + (IsVertical() ? 1.0f : -1.0f) * Along(m_options.padding), LinePitch());
    const int64_t index = line * itemsPerLine;
    return index > 0 && index < m_count ? static_cast<int>(index) : 0;
}

int IUListView::StepsIn(float length, float step)
{
    // Floor also rounds negative lengths down, so -10 in steps of 100 is -1. USimpleListView
    // relies on this to round up.
    return step > 0 ? TruncateToInt(std::floor(length / step)) : 0;
}

void IUListView::OnClick(const PointerEvent& event)
{
    const Vec2 point = ScreenToWorld(event.position);
    const auto tapped = std::ranges::find_if(
        m_cells, [point](const Cell& cell) { return cell.index >= 0 && cell.node->WorldRect().Contains(point); });
    if (tapped != m_cells.end()) OnClickItem(tapped->index);
}

void IUListView::OnScrolled(Vec2 /*position*/)
{
    // The cells are children of the content and move with it, so they need no work until another
    // item comes first.
    if (m_isInitialized && GetStartIndex() != m_lastStartIndex) Refresh();
}

void IUListView::Prepare()
{
    EnsureCells(1);
    m_itemSize = MeasureItem(IUListItemView::kAnyItem);
    Init();
}

void IUListView::Refresh()
{
    const Vec2 contentSize = GetContentSize();
    AdjustViewportSize(contentSize);
    // Must come before the cells are placed, since their positions are reckoned from the content's
    // size.
    m_content->SetSize(contentSize);

    const int start = m_lastStartIndex = GetStartIndex();
    const int capacity = GetMaxShowItemNum();
    const int end = start + GetCurrentShowItemNum();
    // A run of indices no longer than the pool lands on distinct cells: with 8 cells, items 6 to
    // 13 take cells 6, 7 and 0 to 5.
    EnsureCells(std::min(capacity, m_count));

    for (Cell& cell : m_cells)
        cell.index = -1;
    for (int index = start; index < end; ++index)
        GetItemGameObject(index).index = index;
    HideNonuseableItems();
    // `m_count` is read each round because a renderer may itself set a smaller count.
    for (int index = start; index < std::min(end, m_count); ++index)
        ShowCell(*GetItemGameObject(index).node, index);

    // For 100 items and a capacity of 12 this runs from 1/90 at index 0 to 1 at index 89.
    OnProgress(Clamp01(static_cast<float>(start + 1) / static_cast<float>(std::max(1, m_count + 2 - capacity))));
}

void IUListView::EnsureCells(int count)
{
    while (std::ssize(m_cells) < count)
        m_cells.push_back({m_cellView.Hidden().BuildIn(m_content)});
}

IUListView::Cell& IUListView::GetItemGameObject(int index)
{
    // This way an item keeps its cell for as long as it stays in view.
    return m_cells[index % m_cells.size()];
}

void IUListView::HideNonuseableItems()
{
    for (const Cell& cell : std::vector(m_cells))
        if (cell.index < 0) cell.node->SetActive(false);
}

void IUListView::ShowCell(Node& cell, int index)
{
    cell.SetActive(true);
    cell.SetAnchor(Anchor::Center);
    cell.SetPivot(Anchor::Center);
    cell.SetAnchoredPosition(GetItemAnchorPos(index));
    cell.SetScale(1);
    m_cellRenderer(cell, index);
}

} // namespace Zeltor
