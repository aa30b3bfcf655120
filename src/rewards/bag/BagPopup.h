#pragma once

#include "framework/lists/UGridListView.h"
#include "rewards/bag/BaseBagItem.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class BagTabs;
class FrameReveal;

/// The bag: the player buys frames here, and chooses the frame and the background of their works.
class BagPopup : public Popup {
private:
    View Layout() override;
    void Initialize() override;
    void OnShowing(const Args& inData) override;

    void OnClickChangePage(BagItem::ItemType page);
    void RefreshCurrentPageData();
    void PageScrollToSelect();
    void OnCellRenderer(Node& cell, int index);

    void onClickBagItem(int index, Node& cell);
    void BuyItem(BagItem& frame, const Node& cell);

    Ref<Node> m_rtMainFrame;
    Ref<BagTabs> m_tabs;
    Ref<UGridListView> m_gridListView;
    Ref<Node> m_textEmpty;
    Ref<FrameReveal> m_reveal;

    BagItem::ItemType m_nShowPage = BagItem::ItemType::Frame;
    /// Those of the page that is open.
    std::vector<BagItemShow> m_items;
};

} // namespace Palwick
