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

    /// A test build's tools stand in the room that the tab's own top row leaves: both beside the library's level bar,
    /// the debug menu's alone before my works' settings, and none beside the daily challenge's title.
    void FitToolsTo(std::string_view tab);

private:
    View Layout() override;
    void OnCreate() override;
    void OnShowing(const Args& inData) override;

    void CountCoveringPopup(const Args& payload, int change);
    void OnPlayAddCoinAction(const Args& payload);

    Ref<Node> m_content;
    Ref<Node> m_testButtons;
    Ref<Node> m_buttonMore;
    Ref<TopCoinItem> m_goTopCoinItem;
    Ref<Group> m_coinGroup;
    Sequence m_coinVisit;
    /// The open pop-ups that it makes way for.
    int m_nAutoHideCount = 0;
};

} // namespace Palwick
