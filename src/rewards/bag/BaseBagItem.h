#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "player/state/BagItem.h"

namespace Palwick {

/// An item as the grid shows it: with the status that it had when the list was made.
struct BagItemShow {
    BagItem* realData = nullptr;
    BagItem::ItemStatus status = BagItem::ItemStatus::NotInit;
};

/// A cell of the bag: a frame or a background, or the lock that stands for one.
class BaseBagItem : public Widget {
public:
    using Clicked = Delegate<void(int index, Node& cell)>;

    static constexpr int kColumns = 3;

    /// A `UGridListView` of such cells, as wide as a dialog.
    static View Grid();
    static Ref<Texture> IconOf(const BagItem& item);

    virtual void Refresh(const BagItemShow& bagItem, Ref<Texture> iconSprite, Clicked onClickItemCallback);
    virtual void OnClickItem(int index);

    void HidePrice() { m_buttonBuy->SetActive(false); }
    BagItem::ItemStatus Status() const { return m_bagItem.status; }

private:
    View Layout() override;
    void OnClickButtonMain();
    void RefreshIcon(const BagItem& item, Ref<Texture> iconSprite);

    Ref<Image> m_imageIcon;
    Ref<Node> m_imageLock;
    Ref<Node> m_goSelectedBG;
    Ref<Node> m_goSelected;
    Ref<Node> m_goNewItem;
    Ref<Node> m_goIconBg;
    Ref<Node> m_buttonBuy;
    Ref<Text> m_textPrice;

    BagItemShow m_bagItem;
    Clicked m_clickItemCallback;
};

} // namespace Palwick
