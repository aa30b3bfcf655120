#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Shows one image while the toggle on its node is on, and another while it is off.
class UIToggleExt : public Component {
public:
    void OnValueChanged(bool isOn);

    Ref<Image> imageUnchecked;
    Ref<Image> imageChecked;

private:
    void OnCreate() override;
};

} // namespace Palwick
