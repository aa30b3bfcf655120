#pragma once

#include "ui/popups/UIManager.h"

namespace Palwick {

/// Which class serves which pop-up number.
std::vector<UIManager::PopupInfo> AllPopups();

} // namespace Palwick
