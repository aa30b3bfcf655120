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
    void Refresh(const PicItem& item);

private:
    View Layout() override;

    Ref<Text> m_text;
    Ref<Node> m_selectImage;
    Ref<Node> m_imageTrue;
};

} // namespace Palwick
