#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"

#include <vector>

namespace Engine {

class Component;
class Node;

/// One pointer from its press to its release: finds the handlers that it concerns and tells them. `Input` owns it.
class Gesture {
public:
    Gesture(int id, Vec2 position) : m_event{.id = id, .position = position, .pressPosition = position} {}

    /// `hit` is the touched node, if any.
    void Press(Node* hit);
    void Move(Vec2 position);
    void Release(bool mayClick);

private:
    using Handlers = std::vector<Ref<Component>>;

    void TryToBeginDrag();

    PointerEvent m_event;
    Ref<Node> m_pressedNode;
    Handlers m_pressed;
    /// Those that may take a drag, nearest first; noted at the press, since a list may recycle the touched cell.
    std::vector<Ref<Node>> m_draggable;
    Handlers m_dragged;
    bool m_isDrag = false;
};

/// Gives a turn of the wheel to the handlers under the pointer.
void SendWheel(Vec2 position, float notches);

} // namespace Engine
