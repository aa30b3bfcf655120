#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Holds work back until the bundle versions are known, so that it fetches the current ones.
class BundleVersionGate : public Object {
public:
    /// Closes the gate until the next `BundleVersionUpdate`, and drops what was waiting.
    void Arm();
    /// At once when the gate is open.
    void DoAction(Action action);

private:
    void Open();

    bool m_isOpen = false;
    std::vector<Action> m_waiting;
};

} // namespace Palwick
