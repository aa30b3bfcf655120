#pragma once

#include "engine/ui/Toggle.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A toggle whose whole group falls silent as soon as one of them is disabled, so that a closing view hears of no
/// further choices. Those without a group count as one group.
class UIFixedToggle : public Toggle {
public:
    using Toggle::Toggle;

private:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace Palwick
