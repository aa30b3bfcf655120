#pragma once

#include "engine/scene/Node.h"

/// Tells the native views where a piece of the interface is.
class RynUI {
public:
    /// In screen pixels. Unlike in other rectangles, `y` is the top edge, though still counted from the bottom.
    static Engine::Rect ToScreenRect(const Engine::Node& node);
};
