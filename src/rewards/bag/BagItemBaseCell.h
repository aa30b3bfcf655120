#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class BagItem;

/// The bare pieces of a cell, for a list of items that gives them a look and a tap of its own.
class BagItemBaseCell : public Widget {
public:
    BagItem* bagItem = nullptr;

protected:
    View Layout() override;
    virtual void OnClick(int /*index*/) {}

    Ref<Image> m_itemImage;
    Ref<Node> m_lockObj;
    Ref<Node> m_checkerBgObj;
    Ref<Node> m_checkerObj;
    Ref<Node> m_newTagObj;
};

} // namespace Palwick
