/*
 * Keeps the statuses of frames and backgrounds in two JSON objects and hands out items that hold
 * no status themselves. `LoadBag` has to run first, because it fills those objects from storage.
 * The item lists are made on first request and reused afterwards. A status change goes through
 * `SetBagItemStatus`, which updates the object, stores it and sends an event, so selection, price
 * and display order are worked out afresh from the same data.
 */
#include "player/state/Bag.h"

#include "content/caches/BackgroundCacheManager.h"
#include "engine/core/Strings.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/Stored.h"
#include "framework/util/JsonHelper.h"

namespace Palwick {

using Type = BagItem::ItemType;
using Status = BagItem::ItemStatus;

namespace {

constexpr StoredText kFrames{"QV_BAG_FRANE"};
constexpr StoredText kBackgrounds{"QV_BAG_BACKGROUND"};
// Background 0 with status 2, which is `Selected`, so that a new player has one in use.
constexpr std::string_view kFirstBackgrounds = R"({"0":{"s":2}})";

/// By the number of frames that the player has bought.
constexpr std::array kFramePrices = {20, 50, 75, 100, 100, 100, 125, 150, 150, 150, 200, 200, 200, 200, 200, 300, 300,
    300, 300, 300, 400, 400, 400, 400, 400, 500};

// Searches in list order, so the lowest index wins when several items have the status.
BagItem* FirstWith(const Bag::Items& items, Status status)
{
    const auto item = std::ranges::find(items, status, &BagItem::Status);
    return item == items.end() ? nullptr : *item;
}

// The first selected item stays and later ones become `Normal`, so they remain owned.
void KeepOneSelected(const Bag::Items& items)
{
    const BagItem* selected = FirstWith(items, Status::Selected);
    for (BagItem* item : items)
        if (item != selected && item->Status() == Status::Selected) item->SetStatus(Status::Normal);
}

} // namespace

void Bag::LoadBag()
{
    // Has to come before the objects are read below, so that the first background is in them from
    // the start.
    if (JsonHelper::ToObject(kBackgrounds.Get()).Entries().empty()) kBackgrounds.Set(kFirstBackgrounds);
    m_jsonBagFrame = JsonHelper::ToObject(kFrames.Get());
    m_jsonBagBackground = JsonHelper::ToObject(kBackgrounds.Get());
}

const Bag::Items& Bag::GetAllBagFrames()
{
    if (!m_listBagFrame.empty()) return m_listBagFrame;
    MakeItems(m_listBagFrame, Type::Frame, BagItem::kDefaultFrame, kFrameCount);
    BagItem& defaultFrame = *m_listBagFrame.front();
    // The default frame is always owned. Making it `Normal` first lets another selected frame win
    // in `KeepOneSelected`; otherwise the default, being first in the list, would take its place.
    // It is selected again only when no other frame is.
    defaultFrame.SetStatus(Status::Normal);
    KeepOneSelected(m_listBagFrame);
    if (!FirstWith(m_listBagFrame, Status::Selected)) defaultFrame.SetStatus(Status::Selected);
    return m_listBagFrame;
}

const Bag::Items& Bag::GetAllBagBackgrounds()
{
    if (!m_listBagBackground.empty()) return m_listBagBackground;
    // Starting at 0 makes an item's position equal to its index, which `GetBagBackground` relies
    // on.
    MakeItems(m_listBagBackground, Type::Background, 0, kBackgroundCount);
    KeepOneSelected(m_listBagBackground);
    return m_listBagBackground;
}

Bag::Items Bag::GetAllBagFrameSort()
{
    Items frames = InDisplayOrder(GetAllBagFrames(), Type::Frame);
    // Brings the default frame to the front, whatever its place in the stored order, and keeps the
    // order of the others.
    std::stable_partition(
        frames.begin(), frames.end(), [](const BagItem* frame) { return frame->index == BagItem::kDefaultFrame; });
    return frames;
}

Bag::Items Bag::GetAllBagBackgroundSort()
{
    return InDisplayOrder(GetAllBagBackgrounds(), Type::Background);
}

BagItem* Bag::GetSelectedBagFrame()
{
    return FirstWith(GetAllBagFrames(), Status::Selected);
}

BagItem* Bag::GetSelectedBagBackground()
{
    return FirstWith(GetAllBagBackgrounds(), Status::Selected);
}

BagItem* Bag::GetBagBackground(int index)
{
    return index >= 0 && index < kBackgroundCount ? GetAllBagBackgrounds()[index] : nullptr;
}

bool Bag::GetBagFramesHasNew()
{
    return FirstWith(GetAllBagFrames(), Status::NewAvailable) != nullptr;
}

bool Bag::GetBagBackgroundsHasNew()
{
    return FirstWith(GetAllBagBackgrounds(), Status::NewAvailable) != nullptr;
}

int Bag::FrameCurPrice()
{
    const Items& frames = GetAllBagFrames();
    // The default frame counts as owned but was not bought, hence the 1 taken off. With the
    // default and three others owned, 4 - 1 = 3 picks the fourth price, 100. The clamp keeps the
    // position inside the table.
    const auto owned = std::ssize(frames) - std::ranges::count(frames, Status::Locked, &BagItem::Status);
    return kFramePrices[std::clamp<std::ptrdiff_t>(owned - 1, 0, std::ssize(kFramePrices) - 1)];
}

int Bag::UnlockOneBackground()
{
    // Takes the locked background with the lowest index.
    BagItem* background = FirstWith(GetAllBagBackgrounds(), Status::Locked);
    if (!background) return -1;
    background->SetStatus(Status::NewAvailable);
    // Comes after the status change, so the new background already counts as owned when caching
    // starts.
    BackgroundCacheManager::S().StartCaching();
    return background->index;
}

void Bag::UnlockAllBackground()
{
    for (BagItem* background : GetAllBagBackgrounds())
        if (background->Status() == Status::Locked) background->SetStatus(Status::NewAvailable);
    BackgroundCacheManager::S().StartCaching();
}

Status Bag::GetBagItemStatus(Type type, int index) const
{
    const Json& entry = Statuses(type)[std::to_string(index)];
    // An item without an entry is locked, except background 0, which counts as in use.
    if (entry.IsNull()) return type == Type::Background && index == 0 ? Status::Selected : Status::Locked;
    const auto status = static_cast<Status>(JsonHelper::GetInt(entry, "s"));
    // A stored number outside the known statuses also reads as locked.
    return status >= Status::Locked && status <= Status::NewAvailable ? status : Status::Locked;
}

void Bag::SetBagItemStatus(Type type, int index, Status status)
{
    Json& statuses = type == Type::Frame ? m_jsonBagFrame : m_jsonBagBackground;
    statuses.Set(std::to_string(index), Json::MakeObject({{"s", static_cast<int>(status)}}));
    (type == Type::Frame ? kFrames : kBackgrounds).Set(statuses.Text());
    EventSystem::S().Send(ePropertyMessage::RefreshBagNew);
}

// The order is that of the names in the stored object; names that are not numbers are skipped.
std::vector<int> Bag::GetBagItemBuyIndexOrder(Type type) const
{
    std::vector<int> order;
    for (const auto& [name, entry] : Statuses(type).Entries())
        if (const auto index = ParseInt(name)) order.push_back(*index);
    return order;
}

// An index missing from `order` is found at its end, so items without an entry come last and sort
// among themselves by index. With order {0, 5, 3}, item 5 precedes 3 (1 - 2 = -1), and 1 precedes
// 7, as both are at the end.
int Bag::BagItemSort(const std::vector<int>& order, const BagItem& a, const BagItem& b)
{
    const auto boughtApart = std::ranges::find(order, a.index) - std::ranges::find(order, b.index);
    return boughtApart != 0 ? static_cast<int>(boughtApart) : a.index - b.index;
}

const Json& Bag::Statuses(Type type) const
{
    return type == Type::Frame ? m_jsonBagFrame : m_jsonBagBackground;
}

void Bag::MakeItems(Items& items, Type type, int first, int end)
{
    // `end` is left out: frames run from -1 to 23, which makes 25. `m_items` owns the items, and
    // the lists' pointers stay valid while it grows, because each item is allocated on its own.
    for (int index = first; index < end; ++index)
        items.push_back(m_items.emplace_back(std::make_unique<BagItem>(*this, type, index)).get());
}

Bag::Items Bag::InDisplayOrder(Items items, Type type) const
{
    const std::vector<int> order = GetBagItemBuyIndexOrder(type);
    std::ranges::sort(items, [&](const BagItem* a, const BagItem* b) { return BagItemSort(order, *a, *b) < 0; });
    return items;
}

} // namespace Palwick
