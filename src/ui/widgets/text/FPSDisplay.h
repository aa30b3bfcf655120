#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Shows the frame rate in the screen's bottom-left corner, over everything, while it runs.
class FPSDisplay : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float m_deltaTime = 0;
    Ref<Text> m_label;
};

} // namespace Palwick
