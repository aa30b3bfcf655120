#pragma once

#include "framework/lists/IUListView.h"

namespace Zeltor {

/// One recycling column or row of equal cells. Aligned `Mid`, a list that is shorter than its view sits in the middle.
class USimpleListView : public IUListView {
public:
    using IUListView::IUListView;

    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override { return FirstVisibleIndex(1); }
    Vec2 GetContentSize() const override { return SizeOfLength(LengthOfLines(GetDataCount())); }
    Vec2 GetItemAnchorPos(int index) const override;

protected:
    void OnAttach() override;
    void AdjustViewportSize(Vec2 contentSize) override;

private:
    Ref<Node> m_viewPort;
};

} // namespace Zeltor
