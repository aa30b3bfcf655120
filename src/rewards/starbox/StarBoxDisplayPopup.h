#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Shows how far the next star box is filled, and leads to a picture that would earn a star.
class StarBoxDisplayPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnClickOk();

    Ref<Slider> m_slider;
    Ref<Text> m_text;
};

/// Sets a bar and its "2/3" to the player's stars.
void ShowStarProgress(Slider& slider, Text& text);

} // namespace Palwick
