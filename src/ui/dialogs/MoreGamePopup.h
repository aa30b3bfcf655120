#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// A page of the maker's other games, two to a row, which pop in one after another.
class MoreGamePopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Node> m_rows;
};

} // namespace Palwick
