#pragma once

#include "engine/anim/Tween.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class TopCoinItem;

/// What lies over the top of every tab of the home screen: the buttons of a test build, and a coin counter that comes
/// into sight for as long as coins fly into it. It makes way for pop-ups that bring a top bar of their own.
class TopBarPopup : public Popup {
public:
    TopBarPopup();

    /// My works has its settings button where a test build's tools stand, so there only the debug menu's stays.
    void MakeWayForSettings(bool makeWay);

private:
    View Layout() override;
    void OnCreate() override;
    void OnShowing(const Args& inData) override;

    void CountCoveringPopup(const Args& payload, int change);
    void OnPlayAddCoinAction(const Args& payload);

    Ref<Node> m_content;
    Ref<Node> m_buttonMore;
    Ref<TopCoinItem> m_goTopCoinItem;
    Ref<Group> m_coinGroup;
    Sequence m_coinVisit;
    /// The open pop-ups that it makes way for.
    int m_nAutoHideCount = 0;
};

} // namespace Palwick
