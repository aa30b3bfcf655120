#pragma once

#include "engine/ui/View.h"

namespace Engine {

/// A component that brings its own view. As soon as it is on a node, that node becomes its `Layout()`, so its fields
/// are bound from then on, active or not. Place one with `Make<T>()`.
class Widget : public Component {
protected:
    virtual View Layout() { return {}; }

    void OnAttach() override;
};

} // namespace Engine
