#pragma once

#include "engine/core/Json.h"
#include "framework/Prelude.h"
#include "player/state/BagItem.h"

namespace Palwick {

/// The frames and backgrounds, and which of them the player owns and uses. Its items last for the whole run.
class Bag {
public:
    using Items = std::vector<BagItem*>;

    static constexpr int kFrameCount = 24;
    static constexpr int kBackgroundCount = 13;

    /// By index; the default frame comes first.
    const Items& GetAllBagFrames();
    const Items& GetAllBagBackgrounds();
    /// As they are shown: those owned in the order in which they were got, then the rest.
    Items GetAllBagFrameSort();
    Items GetAllBagBackgroundSort();

    /// Null when there is none.
    BagItem* GetSelectedBagFrame();
    BagItem* GetSelectedBagBackground();
    BagItem* GetBagBackground(int index);

    bool GetBagFramesHasNew();
    bool GetBagBackgroundsHasNew();
    bool GetBagHasNew() { return GetBagFramesHasNew() || GetBagBackgroundsHasNew(); }

    /// The next frame's price; -1 for what cannot be bought.
    int FrameCurPrice();
    int GetBagItemPriceByType(BagItem::ItemType type)
    {
        return type == BagItem::ItemType::Frame ? FrameCurPrice() : -1;
    }

    /// The index of the background that the player now owns; -1 when they had them all.
    int UnlockOneBackground();
    void UnlockAllBackground();

    BagItem::ItemStatus GetBagItemStatus(BagItem::ItemType type, int index) const;
    void SetBagItemStatus(BagItem::ItemType type, int index, BagItem::ItemStatus status);
    std::vector<int> GetBagItemBuyIndexOrder(BagItem::ItemType type) const;
    /// Below 0 when `a` is shown before `b`.
    static int BagItemSort(const std::vector<int>& order, const BagItem& a, const BagItem& b);

protected:
    void LoadBag();

private:
    const Json& Statuses(BagItem::ItemType type) const;
    void MakeItems(Items& items, BagItem::ItemType type, int first, int end);
    Items InDisplayOrder(Items items, BagItem::ItemType type) const;

    Json m_jsonBagFrame;
    Json m_jsonBagBackground;
    std::vector<std::unique_ptr<BagItem>> m_items;
    Items m_listBagFrame;
    Items m_listBagBackground;
};

} // namespace Palwick
