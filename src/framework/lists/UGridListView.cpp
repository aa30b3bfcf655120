/*
 * Supplies the list base with the arithmetic of a grid. Init settles how many cells make a line,
 * and the capacity, first index, content length and positions all follow from that number.
 */
#include "framework/lists/UGridListView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/diagnostics/Log.h"
#include "framework/lists/IUListItemView.h"

namespace Zeltor {

void UGridListView::Jump2Top()
{
    Scroll().StopMovement();
    Tweens::Scroll(Scroll(), {NormalizedPosition().x, 1}, kJumpSeconds);
}

int UGridListView::GetMaxShowItemNum() const
{
    constexpr int kSpareLines = 2;
    // A view 1000 long holds 3 whole cells of 300, and the spare lines cover those cut by its
    // edges: 5 lines, or 20 cells at 4 per line.
    return m_itemsPerLine * (StepsIn(Along(ViewSize()), Along(GetItemSize(IUListItemView::kAnyItem))) + kSpareLines);
}

Vec2 UGridListView::GetContentSize() const
{
    // Rounds up, so a part-filled last line counts: 10 items at 4 per line make 3.
    const int lines = (GetDataCount() + m_itemsPerLine - 1) / m_itemsPerLine;
    return SizeOfLength(LengthOfLines(lines)) + Options().lastPadding;
}

Vec2 UGridListView::GetItemAnchorPos(int index) const
{
    const int line = index / m_itemsPerLine;
    const int place = index % m_itemsPerLine;
    const Vec2 steps = IsVertical() ? Vec2(place, -line) : Vec2(line, -place);

    Vec2 band = Content().Size();
    if (IsVertical()) band.x = std::min(band.x, kReferenceSize.x);
    const Vec2 size = GetItemSize(index);
    // Measured from the content's centre: in a band 1080 wide, a cell of 180 starts at x -450.
    const Vec2 firstCell = (band - size) / 2 * Vec2(-1, 1);
    return firstCell + (size + Options().spacing) * steps + Options().padding;
}

void UGridListView::Init()
{
    const Vec2 pitch = GetItemSize(IUListItemView::kAnyItem) + Options().spacing;
    const int perRow = Options().maxRow > 0 ? Options().maxRow : StepsIn(ViewSize().x, pitch.x);
    const int perColumn = Options().maxCol > 0 ? Options().maxCol : StepsIn(ViewSize().y, pitch.y);
    // Before layout the view has no size and nothing fits, which is not worth an error.
    const bool isLaidOut = ViewSize().x > 0 && ViewSize().y > 0;
    if (isLaidOut && (perRow <= 0 || perColumn <= 0)) Log::e("ScrollRect size is too small to contain even one item");
    // At least 1, because other methods divide by it.
    m_itemsPerLine = std::max(1, IsVertical() ? perRow : perColumn);
}

} // namespace Zeltor
