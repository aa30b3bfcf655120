#include "framework/lists/USimpleDiffSizeListView.h"

namespace Zeltor {

int USimpleDiffSizeListView::GetMaxShowItemNum() const
{
    // The first item may be all but scrolled out, so the view is filled by those after it.
    const int start = GetStartIndex();
    int end = start + 1;
    for (float length = 0; length < Along(ViewSize()) && end < GetDataCount(); ++end)
        length += Pitch(end);
    return end - start;
}

int USimpleDiffSizeListView::GetStartIndex() const
{
    float length = 0;
    for (int index = 0; index < GetDataCount(); ++index) {
        length += Pitch(index);
        if (length > ScrollOffset()) return index;
    }
    return 0;
}

Vec2 USimpleDiffSizeListView::GetItemAnchorPos(int index) const
{
    return PlaceInLine(LengthOfFirst(index) + Along(Options().spacing), GetItemSize(index));
}

float USimpleDiffSizeListView::LengthOfFirst(int count) const
{
    float length = 0;
    for (int index = 0; index < count; ++index)
        length += Pitch(index);
    return length;
}

} // namespace Zeltor
