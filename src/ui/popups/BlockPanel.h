#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The clear sheet that the pop-up manager lays over everything while input is blocked.
class BlockPanel : public Widget {
public:
    /// It runs on the next tap, and only on that one.
    void SetClickCallback(Action callback) { m_clickButtonCallback = std::move(callback); }

private:
    View Layout() override;
    void OnClickBlock() { std::exchange(m_clickButtonCallback, nullptr)(); }

    Action m_clickButtonCallback;
};

} // namespace Palwick
