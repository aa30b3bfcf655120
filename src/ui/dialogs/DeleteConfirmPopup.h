#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Asks before a picture's progress is thrown away. Opened with {true to delete, false to restart}; it answers with
/// the action "delete", "restart" or "cancel".
class DeleteConfirmPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Text> m_textTitle;
    Ref<Text> m_textContent;
    Ref<Text> m_textConfirm;
    bool m_bDeleted = false;
};

} // namespace Palwick
