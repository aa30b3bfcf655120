#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// Keeps the scroll view of its node from ever passing its ends.
class ScrollRectProtect : public Component {
    void OnUpdate() override;
};

} // namespace Zeltor
