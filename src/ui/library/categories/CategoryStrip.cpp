/*
 * Shows the category tabs, tracks the active one by index, and moves the whole strip between its
 * place in the list and the top of the screen. Init must run first, as it makes the pool from
 * which SetCategories takes its tabs. A tap only reaches the callback given to Init; the tab
 * changes when that side calls Select. Pinning is driven by a sensor node left behind in the list.
 */
#include "ui/library/categories/CategoryStrip.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventSystem.h"
#include "ui/kit/Kit.h"
#include "ui/library/categories/CategoryListItemHead.h"
#include "ui/library/categories/CategoryRules.h"
#include "ui/library/categories/VisibleCtrl.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr Color kPinnedColor = Color::Hex(0xeaecf0);
/// Puts the first tab's marker in line with the pictures.
constexpr float kSideMargin = 32;
constexpr float kScrollSeconds = 0.1f;

} // namespace

View CategoryStrip::Layout()
{
    // clang-format off
    return Box(
        PageColumn(Box(
            Scroller(Axis::Horizontal, Row(Space::Tight).Padding({kSideMargin, 0}))
                .As("ScrollRectCategory", m_scroll).Fill(),
            Make<CategoryListItemHead>(kSideMargin).Bind(m_head))))
        .Fill().Backed(Colors::Page).Bind(m_background).BlocksTouches();
    // clang-format on
}

void CategoryStrip::Init(Node& topPlace, CategoryListItem::ClickCallback onClick)
{
    // Taken now, while the strip still lies in the list; after pinning, its parent is the top
    // place.
    m_normalPlace = GetNode().Parent();
    m_topPlace = topPlace;
    m_onClick = std::move(onClick);
    m_pool.emplace(Make<CategoryListItem>(), 1, m_scroll->Content());
    SetBgColor(Colors::Page);

    // This far down, the sensor counts as gone just as the strip reaches the top, so the strip does not jump.
    const float band = VisibleCtrl::kTopBand / UIManager::S().GetCanvas().ScaleFactor();
    // The sensor is a child of the normal place, not of the strip, so it goes on scrolling with
    // the list while the strip is pinned and can call it back. The band is in pixels: at a scale
    // factor of 2, 54 becomes 27 canvas units.
    Node& sensor = Box().Named("Sensor").At(Anchor::Top, {0, -band}).BuildIn(m_normalPlace);
    sensor.Add<VisibleCtrl>().SetCallBacks({this, [this] { SetPinned(false); }}, {this, [this] { SetPinned(true); }});
    EventSystem::S().Register(eUICommonMessage::ShowTopBar, this, &CategoryStrip::SortWithTopBar);
}

void CategoryStrip::SetCategories(std::vector<CategoryType> categories)
{
    categories.insert(categories.begin(), CategoryType::All);
    // The library asks at every step of a scroll near the end of its list.
    if (categories == m_categories) return;
    m_categories = std::move(categories);

    m_pool->ReturnAllObjectsToPool();
    m_tabs.clear();
    for (const CategoryType category : m_categories) {
        auto& tab = m_pool->GetObject<CategoryListItem>();
        // The count before the tab is added is the tab's own index: 0 for "All", then 1, 2 and so
        // on.
        tab.Init(TabCount(), category, false, m_onClick);
        m_tabs.emplace_back(tab);
    }
    // Needs the finished m_tabs, as ActiveCategory checks the index against their number. With an
    // active index of 4 and three tabs it answers "All", so tab 0 is marked.
    m_tabs[CategoryToIndex(ActiveCategory())]->SetSelected(true);
    m_head->Init(*m_tabs.front(), m_onClick);
    m_head->SetSelected(ActiveCategory() == CategoryType::All);
}

int CategoryStrip::CategoryToIndex(CategoryType category) const
{
    const auto tab = std::ranges::find(m_categories, category);
    return tab == m_categories.end() ? 0 : static_cast<int>(tab - m_categories.begin());
}

void CategoryStrip::Select(int index)
{
    const int previous = std::exchange(m_activeIndex, index);
    for (int each = 0; each < TabCount(); ++each)
        m_tabs[each]->SetSelected(each == index);
    m_head->SetSelected(index == 0);
    // The first tab is left out because StripScrollTarget does not accept it.
    if (index > 0) ScrollAfterChoice(previous);
}

void CategoryStrip::ScrollAfterChoice(int previous)
{
    // The sizes and positions read below must be up to date, also for tabs that were only just
    // made.
    ResolveLayout(GetNode());
    const Node& content = *m_scroll->Content();
    StripGeometry strip{.contentWidth = content.Size().x,
        .viewWidth = m_scroll->GetNode().Size().x,
        .position = m_scroll->NormalizedPosition().x};
    for (const Ref<CategoryListItem>& tab : m_tabs) {
        // Turns a position measured from the content's middle into one from its left end. In
        // content 1000 wide, a tab at -400 with width 120 has its centre at 100 and spans 40 to
        // 160.
        const float centre = tab->GetNode().AnchoredPosition().x + strip.contentWidth / 2;
        const float reach = tab->GetNode().Size().x / 2;
        strip.tabs.push_back({centre - reach, centre + reach});
    }
    m_scroll->StopMovement();
    Tweens::Scroll(*m_scroll, {StripScrollTarget(strip, previous, m_activeIndex), 1}, kScrollSeconds);
}

void CategoryStrip::SetPinned(bool isPinned)
{
    // The sensor reports in every frame, so repeats end here. The top place's active state serves
    // as the record of being pinned.
    if (isPinned == m_topPlace->IsActive()) return;
    // The top place is active during the move in both directions, and is switched off only once
    // the strip has left it. The strip thus never lies under an inactive parent.
    m_topPlace->SetActive(true);
    GetNode().SetParent(isPinned ? m_topPlace.Get() : m_normalPlace.Get());
    m_topPlace->SetActive(isPinned);
    SetBgColor(isPinned ? kPinnedColor : Colors::Page);
    SortWithTopBar();
}

void CategoryStrip::SetBgColor(Color color)
{
    m_background->SetColor(color);
    m_head->SetBgColor(color);
}

void CategoryStrip::SortWithTopBar()
{
    const Ref<Popup> topBar = UIManager::S().GetPopup(eUIPopupClassName::TopBar);
    if (topBar) m_topPlace->Get<Sorting>().SetOrder(topBar->GetNode().Get<Sorting>().Order());
}

} // namespace Palwick
