#pragma once

#include "ui/library/categories/CategoryListItem.h"

namespace Palwick {

class ShadeColor;

/// A copy of the first tab that stays over the left end of the strip while the strip is scrolled away from its start.
class CategoryListItemHead : public Widget {
public:
    /// `margin` is the room to the left of the first tab.
    explicit CategoryListItemHead(float margin) : m_margin(margin) {}

    /// `item` is the first tab, which lies in the strip's content.
    void Init(const CategoryListItem& item, CategoryListItem::ClickCallback callback);
    void SetSelected(bool isSelected) { m_copy->SetSelected(isSelected); }
    void SetBgColor(Color color);

private:
    View Layout() override;
    void OnLateUpdate() override;

    float m_margin;
    Ref<CategoryListItem> m_copy;
    Ref<Group> m_cg;
    Ref<Node> m_scrollContent;
    Ref<Image> m_imageBg;
    Ref<ShadeColor> m_gradient;
};

} // namespace Palwick
