/*
 * Turns the scroll offset into a range of row indexes and keeps cells for just that range. A
 * scroll or a reload leads to `ShowRowsAt`, which retires cells at both ends to the spare list and
 * then asks the data source for the rows that came into sight; the data source can take spares
 * back through the dequeue methods. `m_usedCells` stays sorted by index, which the trimming and
 * the searches rely on. Offsets grow downwards from 0, while a row's anchored y is the negative of
 * its offset.
 */
#include "ui/widgets/lists/UITableView.h"

#include "engine/ui/ScrollView.h"

namespace Palwick {

namespace {

/// The smallest offset: it tells a table that has been laid out from one that has not, whose offset is 0.
constexpr float kThreshold = 0.1f;

int IndexOf(const Ref<UITableViewCell>& cell)
{
    return cell->Index();
}

// A cell with its own width is centred at the top. Another one is stretched across the content,
// unless its anchors already differ in x, in which case they are kept.
void Hang(Node& cell, float top, float rowHeight)
{
    const LayoutHints& hints = cell.Hints();
    cell.SetPivot(Anchor::Top);
    if (hints.width) {
        cell.SetAnchor(Anchor::Top);
    } else if (cell.AnchorMin().x == cell.AnchorMax().x) {
        cell.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
        cell.SetSizeDelta({0, cell.SizeDelta().y});
    }
    if (!hints.height && !hints.fitsContent) cell.SetSizeDelta({cell.SizeDelta().x, rowHeight});
    cell.SetAnchoredPosition({0, top});
}

} // namespace

Node& UITableView::Content() const
{
    return *m_scrollRect->Content();
}

void UITableView::ReloadData()
{
    // The stored offset becomes 0, which the clamped offset never is, so `ShowRowsAt` below can't
    // take the layout for an unchanged one.
    ResetData();
    m_scrollRect->StopMovement();
    // Retired first, since their indexes belong to the old data, and so that the new rows can
    // reuse them.
    while (!m_usedCells.empty())
        MoveOutOfSight(m_usedCells.back());
    // The height must be set and resolved before `ClampedOffset`, which measures the content.
    Content().SetSizeDelta({Content().SizeDelta().x, OffsetAtIndex(RowCount()).y});
    ResolveLayout(GetNode());
    ShowRowsAt(ClampedOffset());
    m_inited = true;
}

UITableViewCell* UITableView::DequeueReusableCellWithIdentifier(std::string_view identifier)
{
    const auto found =
        std::ranges::find_if(m_unUsedCells, [&](const auto& cell) { return cell->Identifier() == identifier; });
    if (found == m_unUsedCells.end()) return nullptr;
    UITableViewCell* cell = found->Get();
    // From here the table no longer holds the cell; it comes back when `CellForIndex` returns it.
    m_unUsedCells.erase(found);
    return cell;
}

UITableViewCell* UITableView::DequeueReusableCell()
{
    if (m_unUsedCells.empty()) return nullptr;
    UITableViewCell* cell = m_unUsedCells.back().Get();
    m_unUsedCells.pop_back();
    return cell;
}

UITableViewCell* UITableView::CellAtIndex(int index) const
{
    const auto found = std::ranges::find(m_usedCells, index, IndexOf);
    return found == m_usedCells.end() ? nullptr : found->Get();
}

UITableViewCell* UITableView::HeadCellInSight() const
{
    return m_usedCells.empty() ? nullptr : m_usedCells.front().Get();
}

UITableViewCell* UITableView::TailCellInSight() const
{
    return m_usedCells.empty() ? nullptr : m_usedCells.back().Get();
}

// Adds up the heights above the row: with 40, 60 and 50, index 2 gives 100, and 3 or more gives
// the full 150. The delegate is asked for each height again at every call.
Vec2 UITableView::OffsetAtIndex(int index)
{
    float offset = 0;
    for (int i = 0, end = std::min(index, RowCount()); i < end; ++i)
        offset += RowHeight(i);
    return {0, offset};
}

Vec2 UITableView::MaxOffset()
{
    ResolveLayout(GetNode());
    // Until the first reload the content has not been given its height, so the rows are added up
    // instead.
    const Vec2 content(Content().Size().x, m_inited ? Content().Size().y : OffsetAtIndex(RowCount()).y);
    const Vec2 excess = content - GetNode().Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void UITableView::ScrollToOffset(Vec2 offset)
{
    const Vec2 max = MaxOffset();
    m_scrollRect->StopMovement();
    Content().SetAnchoredPosition({std::min(offset.x, max.x), std::min(offset.y, max.y)});
}

void UITableView::ScrollToIndex(int index)
{
    ResolveLayout(GetNode());
    // With rows of 50 in a view of 120, index 3 ends at 200 and gives an offset of 80. Rows that
    // end within the first viewful give 0.
    ScrollToOffset({0, std::max(OffsetAtIndex(index + 1).y - GetNode().Size().y, 0.0f)});
}

void UITableView::SetLImitedRange(float top, float bottom)
{
    m_limitedRangeTop = top;
    m_limitedRangeBottom = bottom;
}

void UITableView::OnAttach()
{
    m_scrollRect = GetNode().Get<ScrollView>();
}

void UITableView::OnStart()
{
    m_scrollRect->scrolled.Add(this, &UITableView::OnScrollChanged);
    if (m_reloadOnStart) ReloadData();
}

void UITableView::OnScrollChanged(Vec2 /*normalizedPosition*/)
{
    const float clamped = ClampedOffset();
    float offset = clamped;
    if (m_limitedRangeTop != kNoLimit) offset = std::max(offset, m_limitedRangeTop);
    // Applied second, so the bottom limit wins if the two cross.
    if (m_limitedRangeBottom != kNoLimit) offset = std::min(offset, m_limitedRangeBottom);
    if (offset != clamped) Content().SetAnchoredPosition({0, offset});

    ShowRowsAt(offset);
    if (m_delegate) m_delegate->OnScrollChanged(GetOffset());
}

// Counts 0 unless both are set, so the loops bounded by it don't reach `RowHeight` without a
// delegate.
int UITableView::RowCount()
{
    return m_delegate && m_datasource ? m_datasource->NumberOfCells(*this) : 0;
}

// With heights of 40, 60 and 50, an offset of 45 falls in row 1, whose top is at -40. An offset
// past the end gives the last row, and an empty table gives index -1.
UITableView::Row UITableView::IndexFromOffset(float offset)
{
    const int count = RowCount();
    float top = 0;
    for (int i = 0; i < count; ++i) {
        const float bottom = top + RowHeight(i);
        if (bottom > offset || i == count - 1) return {i, -top};
        top = bottom;
    }
    return {};
}

float UITableView::ClampedOffset() const
{
    const float excess = Content().Size().y - GetNode().Size().y;
    // With 300 of excess the range is 0.1 to 300.1. Content shorter than the view always gives
    // 0.1, as the lower bound is applied last.
    return std::max(std::min(GetOffset().y, excess + kThreshold), kThreshold);
}

void UITableView::ShowRowsAt(float offset)
{
    if (Approximately(offset, m_offsetY)) return;
    m_offsetY = offset;
    const Row first = IndexFromOffset(offset);
    m_minIndex = first.index;
    m_maxIndex = IndexFromOffset(offset + GetNode().Size().y).index;
    if (first.index < 0) return;

    // Trimming comes before placing, so that the cells freed here can serve the rows that come in.
    while (!m_usedCells.empty() && m_usedCells.front()->Index() < m_minIndex)
        MoveOutOfSight(m_usedCells.front());
    while (!m_usedCells.empty() && m_usedCells.back()->Index() > m_maxIndex)
        MoveOutOfSight(m_usedCells.back());
    // After a jump no old cell is left to build on, so the rows start from the computed top.
    if (m_usedCells.empty()) return PlaceDownwards(first, m_maxIndex);

    // These refer to the cells and not to slots of the vector, so `tail` survives the insertions
    // made by `PlaceUpwards`.
    const UITableViewCell& head = *m_usedCells.front();
    const UITableViewCell& tail = *m_usedCells.back();
    PlaceUpwards({head.Index(), head.GetNode().AnchoredPosition().y}, m_minIndex);
    PlaceDownwards({tail.Index() + 1, tail.GetNode().AnchoredPosition().y - RowHeight(tail.Index())}, m_maxIndex);
}

void UITableView::PlaceDownwards(Row first, int last)
{
    // A row without a cell takes no space here: the next one is placed at the same top.
    for (Row row = first; row.index <= last; ++row.index)
        if (PlaceCell(row.index, row.top)) row.top -= RowHeight(row.index);
}

void UITableView::PlaceUpwards(Row head, int first)
{
    float bottom = head.top;
    for (int index = head.index - 1; index >= first; --index) {
        // A row above a head at -100 with a height of 40 gets its top at -60.
        const float top = bottom + RowHeight(index);
        if (PlaceCell(index, top)) bottom = top;
    }
}

bool UITableView::PlaceCell(int index, float top)
{
    UITableViewCell* cell = m_datasource->CellForIndex(*this, index);
    if (!cell) return false;
    // The index must be set before the sorted insertion below, which compares it. The event comes
    // before that insertion, so its handlers don't yet find the cell through `CellAtIndex`.
    cell->m_index = index;
    cell->GetNode().SetParent(&Content());
    Hang(cell->GetNode(), top, RowHeight(index));
    cell->SetActive(true);
    eventCellWillAppear(*cell);
    m_usedCells.emplace(std::ranges::lower_bound(m_usedCells, index, {}, IndexOf), cell);
    return true;
}

// Taken by value because callers pass an element of `m_usedCells`, which the erase would change
// under a reference. While the handlers run, the cell is still in that list, but its index is
// already -1.
void UITableView::MoveOutOfSight(Ref<UITableViewCell> cell)
{
    cell->m_index = -1;
    cell->SetActive(false);
    eventCellWillDisappear(*cell);
    std::erase(m_usedCells, cell);
    m_unUsedCells.push_back(std::move(cell));
}

} // namespace Palwick
