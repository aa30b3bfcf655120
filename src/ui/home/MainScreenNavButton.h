#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// One button of the navigation bar: it leads to a tab of the home screen, and may carry a red dot.
class MainScreenNavButton : public Widget {
public:
    MainScreenNavButton(std::string goScreenName, std::string icon, std::string caption);

    const std::string& GetGoScreenName() const { return m_strGoScreenName; }
    bool IsSelected() const { return m_goSelected->IsActive(); }
    void SetSelected(bool selected);
    void SetHintActive(bool active) { m_goHint->SetActive(active); }
    Node& GetCircleRectTransform() const { return *m_tranCircle; }

private:
    View Layout() override;
    void OnClickButtonMain();

    std::string m_strGoScreenName;
    std::string m_icon;
    std::string m_caption;
    Ref<Node> m_imageNormal;
    Ref<Node> m_goSelected;
    Ref<Node> m_tranCircle;
    Ref<Text> m_text;
    Ref<Node> m_goHint;
};

} // namespace Palwick
