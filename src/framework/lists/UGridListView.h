#pragma once

#include "framework/lists/IUListView.h"

namespace Zeltor {

/// A recycling grid of equal cells. Rows start at the left of a band no wider than the reference screen, centred in the
/// list.
class UGridListView : public IUListView {
public:
    using IUListView::IUListView;

    void Jump2Top();

    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override { return FirstVisibleIndex(m_itemsPerLine); }
    Vec2 GetContentSize() const override;
    Vec2 GetItemAnchorPos(int index) const override;

protected:
    void Init() override;

private:
    /// Never below 1.
    int m_itemsPerLine = 1;
};

} // namespace Zeltor
