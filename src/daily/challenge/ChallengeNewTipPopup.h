#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

class UISnapPage;

/// Two pages of help on the challenge: how crowns are earned, and how they add up to trophies.
class ChallengeNewTipPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnNext();
    void OnClose() { Close(false); }
    void OnSnapPageRelease(int index);

    Ref<Node> m_btnNext;
    Ref<Node> m_btnDone;
    Ref<UISnapPage> m_snapPage;
};

} // namespace Palwick
