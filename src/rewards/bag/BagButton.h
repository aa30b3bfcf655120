#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The way to the bag: it wears the chosen frame, and a dot while anything in the bag is new.
class BagButton : public Widget {
public:
    void Refresh();

private:
    View Layout() override;
    void OnCreate() override;
    void RefreshFrame();
    void RefreshNew();

    Ref<Image> m_imgFrame;
    Ref<Node> m_imgNew;
};

} // namespace Palwick
