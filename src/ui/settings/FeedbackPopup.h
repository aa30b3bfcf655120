#pragma once

#include "ui/popups/Popup.h"
#include "ui/settings/BasepicItem.h"

namespace Palwick {

/// Reasons to tick and send as one statistics event, and a way to write a mail instead. Opened with {float height}.
class FeedbackPopup : public Popup {
public:
    void Initialize() override;

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    std::vector<int> TickedIndices() const;
    void OnCellRenderer(int index);
    void OnClickPicItem(int index);
    void OnClickSubmit();
    void OnClickClose() { Close(true); }
    Routine ThankAndClose();
    void ShowNotification();
    void HideNotification();

    std::vector<PicItem> m_picListInfo;
    std::vector<Ref<BasepicItem>> m_rows;
    Ref<Node> m_buttonSubmit;
    Ref<Group> m_notificationContainer;
};

} // namespace Palwick
