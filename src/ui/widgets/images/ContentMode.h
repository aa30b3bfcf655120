#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Scales its node to suit its parent's rectangle, once at its start and whenever it is asked.
class ContentMode : public Component {
public:
    enum class EnumContentMode { None, ScaleToFill, ScaleAspectFit, ScaleAspectFill };

    /// Unless `layoutAtStart`, it waits a frame.
    explicit ContentMode(EnumContentMode contentMode, bool layoutAtStart = false)
        : m_contentMode(contentMode), m_layoutAtStart(layoutAtStart)
    {}

    void Layout();

private:
    void OnStart() override { StartRoutine(FirstLayout()); }
    Routine FirstLayout();

    EnumContentMode m_contentMode;
    bool m_layoutAtStart;
};

} // namespace Palwick
