#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Something to tap. It has no look of its own.
class Button : public Control {
public:
    Event<> clicked;

    void OnClick(const PointerEvent& event) override;
};

} // namespace Engine
