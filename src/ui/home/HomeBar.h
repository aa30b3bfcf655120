#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// The home screen's two bars are pop-ups that lie under every dialog, whenever it was opened, and that the back key
/// leaves alone.
inline Popup::Options HomeBarOptions()
{
    Popup::Options options;
    options.canAndroidBackClosePopup = false;
    options.animDuration = 0.15f;
    options.animType = Popup::AnimType::Fade;
    options.layer = Layer::UILayer;
    return options;
}

} // namespace Palwick
