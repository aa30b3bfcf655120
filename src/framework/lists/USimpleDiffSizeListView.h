#pragma once

#include "framework/lists/IUListView.h"

namespace Zeltor {

/// One recycling column or row whose items differ in size, as the cell's `IUListItemView` tells. It takes no padding,
/// and it is the renderer that resizes a cell.
class USimpleDiffSizeListView : public IUListView {
public:
    using IUListView::IUListView;

    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override;
    Vec2 GetContentSize() const override { return SizeOfLength(LengthOfFirst(GetDataCount())); }
    Vec2 GetItemAnchorPos(int index) const override;
    Vec2 GetItemSize(int index) const override { return MeasureItem(index); }

private:
    /// An item with the gap before it.
    float Pitch(int index) const { return Along(GetItemSize(index) + Options().spacing); }
    float LengthOfFirst(int count) const;
};

} // namespace Zeltor
