#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// One of the feedback form's reasons.
struct PicItem {
    int index = 0;
    bool isSelect = false;
};

/// The row of a reason: its number, its words and a tick.
class BasepicItem : public Widget {
public:
    Ref<Text> Label() const { return m_text; }
    /// Is given the index of the reason that was tapped.
    using ClickCallback = Delegate<void(int index)>;

    void Refresh(const PicItem& item, ClickCallback callback);

private:
    View Layout() override;
    void OnClickItem() { m_clickItemCallback(m_index); }

    Ref<Text> m_text;
    Ref<Node> m_selectImage;
    Ref<Node> m_imageTrue;
    int m_index = 0;
    ClickCallback m_clickItemCallback;
};

} // namespace Palwick
