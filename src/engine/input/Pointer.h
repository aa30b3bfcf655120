#pragma once

#include "engine/core/Geometry.h"

namespace Engine {

/// A finger, or the mouse. Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of this pointer.
    Vec2 delta;
};

// A component takes touches by deriving from these. Each kind goes to the nearest node, from the touched one upwards,
// that has a running component of that kind, and there to all of them. One that stops running during a gesture hears no
// more of it.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also, and early, when a drag on another node takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer was lifted over the same node and never dragged anything.
    virtual void OnClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A pointer went down on or below its node. True when that stopped it in motion: the press then taps nothing.
    virtual bool Catch() { return false; }
    /// Asked once the pointer has moved a few pixels. A refusal passes the drag upwards, which is how a horizontal
    /// strip works inside a vertical list.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// Notches; positive is away from the player.
    virtual void OnWheel(Vec2 position, float notches) = 0;
};

} // namespace Engine
