#pragma once

#include "framework/lists/UGridListView.h"
#include "player/state/BagItem.h"
#include "ui/screens/Screen.h"

namespace Palwick {

class BagTabs;
class FrameReveal;

/// The bag as a whole screen, for frames alone. Nothing leads to it, and it leaves its cells blank: the bag that the
/// player reaches is `BagPopup`.
class BagScreen : public Screen {
public:
    BagScreen() : Screen("bag") {}

    /// Buys or chooses the frame with that index.
    void onClickBagItem(int index, const Node& cell);

private:
    View Layout() override;
    void OnShowing(const std::string& from) override;

    void OnClickChangePage(BagItem::ItemType page);
    void RefreshCurrentPageData();
    void BuyItem(BagItem& frame, const Node& cell);
    Routine FlyToMyWorks(Vec2 start);

    Ref<BagTabs> m_tabs;
    Ref<UGridListView> m_gridListView;
    Ref<FrameReveal> m_reveal;
    Ref<Node> m_goEffect;

    BagItem::ItemType m_nShowPage = BagItem::ItemType::Frame;
    std::vector<BagItem*> m_listFrameItems;
};

} // namespace Palwick
