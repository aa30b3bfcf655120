#pragma once

#include "framework/pools/ObjectPool.h"
#include "ui/library/categories/CategoryListItem.h"

namespace Palwick {

class CategoryListItemHead;

/// The library's row of category tabs. It lies at the head of the list of pictures, and moves to a place at the top of
/// the screen when the list would carry it out of sight. The library decides what choosing a tab does.
class CategoryStrip : public Widget {
public:
    static constexpr float kHeight = 88;

    /// The strip's parent is its normal place; `topPlace` is inactive.
    void Init(Node& topPlace, CategoryListItem::ClickCallback onClick);
    /// The tabs that follow "All". The active index stays, and then means whichever category has that place.
    void SetCategories(std::vector<CategoryType> categories);

    int TabCount() const { return static_cast<int>(m_tabs.size()); }
    int ActiveIndex() const { return m_activeIndex; }
    CategoryType ActiveCategory() const
    {
        return m_activeIndex < TabCount() ? m_categories[m_activeIndex] : CategoryType::All;
    }
    /// 0 for a category that has no tab.
    int CategoryToIndex(CategoryType category) const;

    /// Makes it the active tab, and scrolls its neighbours into view.
    void Select(int index);

private:
    View Layout() override;

    void SetPinned(bool isPinned);
    void SetBgColor(Color color);
    void SortWithTopBar();
    void ScrollAfterChoice(int previous);

    Ref<Image> m_background;
    Ref<ScrollView> m_scroll;
    Ref<CategoryListItemHead> m_head;
    Ref<Node> m_normalPlace;
    Ref<Node> m_topPlace;

    std::optional<ObjectPool> m_pool;
    /// By tab index, both.
    std::vector<Ref<CategoryListItem>> m_tabs;
    std::vector<CategoryType> m_categories;
    int m_activeIndex = 0;
    CategoryListItem::ClickCallback m_onClick;
};

} // namespace Palwick
