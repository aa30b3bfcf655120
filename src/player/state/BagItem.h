#pragma once

#include <string>

namespace Palwick {

class Bag;

/// A frame or a background that the player can own. The bag makes one of each, and keeps it for the whole run.
class BagItem {
public:
    /// `BGEffect` has no items.
    enum class ItemType { Background, BGEffect, Frame };
    /// `Normal` is owned, `Selected` is in use, and `NewAvailable` is owned but not yet used.
    enum class ItemStatus { NotInit = -1, Locked, Normal, Selected, NewAvailable };

    static constexpr int kDefaultFrame = -1;

    BagItem(Bag& bag, ItemType itemType, int index) : itemType(itemType), index(index), m_bag(bag) {}

    ItemStatus Status() const;
    /// Stored at once.
    void SetStatus(ItemStatus status);

    /// The assets of its icon and of itself.
    std::string IconResName() const;
    std::string AssetsName() const;

    const ItemType itemType;
    const int index;

private:
    Bag& m_bag;
};

} // namespace Palwick
