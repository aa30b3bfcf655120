#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Makes its node's image twinkle for ever, at a pace of its own.
class BlinkAction : public Component {
public:
    /// `isShow`: it starts out seen rather than gone.
    explicit BlinkAction(bool isShow = false) : m_isShow(isShow) {}

private:
    void OnStart() override;

    bool m_isShow;
};

} // namespace Palwick
