#pragma once

#include "content/tables/CategoryType.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// One tab of the library's strip of categories. It keeps its width whether or not it is the chosen one.
class CategoryListItem : public Widget {
public:
    /// The tab's index, and whether the list of pictures should go back to its top.
    using ClickCallback = Delegate<void(int index, bool refreshToTop)>;

    void Init(int index, CategoryType type, bool isSelected, ClickCallback callback);
    void SetSelected(bool isSelected);

private:
    View Layout() override;

    Ref<Text> m_textTitle;
    Ref<Node> m_imageSelected;
    int m_nIndex = -1;
    ClickCallback m_clickCallback;
};

} // namespace Palwick
