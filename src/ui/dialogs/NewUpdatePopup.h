#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Offers a newer version. Opened with {its bonus, whether it is forced, the `Action` that fetches it}; a forced one
/// cannot be closed.
class NewUpdatePopup : public Popup {
public:
    bool CanAndroidBackClosePopup() const override { return !m_bForceUpdate; }

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Text> m_textReward;
    Ref<Text> m_textHint;
    Ref<Node> m_buttonClose;
    Action m_updateCallBack;
    bool m_bForceUpdate = false;
};

} // namespace Palwick
