/*
 * Carries one pointer from press to release and tells the handlers it finds by walking up the node
 * tree. Press notes the nodes that may take a drag and picks the node that gets the press. Move
 * starts a drag once the pointer has gone far enough, and from then on its handlers hear every
 * change of position. Release ends whatever was begun, with a click only if no drag took place.
 */
#include "engine/input/Gesture.h"

#include "engine/core/Device.h"
#include "engine/core/LogStream.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

namespace {

/// In canvas units.
constexpr float kDragThreshold = 10;

float DragThresholdInPixels()
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    // The smaller ratio counts: a screen 2 times the reference width and 3 times its height gives
    // 20 pixels.
    return kDragThreshold * std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node* node)
{
    std::vector<Ref<Component>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components())
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node)
{
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

/// Each call may disable the handlers after it.
template <class Handler, class Call>
void Tell(const std::vector<Ref<Component>>& handlers, Call call)
{
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->IsRunning()) Guarded([&] { call(dynamic_cast<Handler&>(*handler)); });
}

template <class Handler>
void Tell(const std::vector<Ref<Component>>& handlers, void (Handler::*method)(const PointerEvent&),
    const PointerEvent& event)
{
    Tell<Handler>(handlers, [&](Handler& handler) { (handler.*method)(event); });
}

} // namespace

void Gesture::Press(Node* hit)
{
    bool hasCaught = false;
    // Goes all the way up, so that each node with a running drag handler is noted and gets its
    // Catch, even after one has caught.
    for (Node* node = NearestWith<DragHandler>(hit); node; node = NearestWith<DragHandler>(node->Parent())) {
        m_draggable.emplace_back(node);
        Tell<DragHandler>(HandlersOn<DragHandler>(node), [&](DragHandler& handler) { hasCaught |= handler.Catch(); });
    }
    // With m_pressed left empty, neither an up nor a click follows, yet a drag can still begin.
    if (hasCaught) return;

    m_pressedNode = NearestWith<PressHandler>(hit);
    m_pressed = HandlersOn<PressHandler>(m_pressedNode.Get());
    Tell(m_pressed, &PressHandler::OnPointerDown, m_event);
}

void Gesture::Move(Vec2 position)
{
    if (position == m_event.position) return;
    m_event.delta = position - std::exchange(m_event.position, position);
    // Measured from the press, not from the last position, so slow movement adds up. The move that
    // begins a drag also reaches OnDrag below.
    if (!m_isDrag && (position - m_event.pressPosition).Length() >= DragThresholdInPixels()) TryToBeginDrag();
    Tell(m_dragged, &DragHandler::OnDrag, m_event);
}

void Gesture::Release(bool mayClick)
{
    m_event.delta = {};
    // Settled before OnPointerUp runs, since a handler may change what lies under the pointer. The
    // test for null keeps a press on nothing, lifted over nothing, from matching.
    const bool isClick =
        mayClick && !m_isDrag && m_pressedNode && m_pressedNode == NearestWith<PressHandler>(HitTest(m_event.position));
    Tell(m_pressed, &PressHandler::OnPointerUp, m_event);
    if (isClick) Tell(m_pressed, &PressHandler::OnClick, m_event);
    Tell(m_dragged, &DragHandler::OnEndDrag, m_event);
}

void Gesture::TryToBeginDrag()
{
    for (const Ref<Node>& node : m_draggable) {
        const Handlers handlers = HandlersOn<DragHandler>(node.Get());
        // A handler that only watches the drag of a scroll view on its node must not overrule that view's refusal.
        bool isAccepted = !handlers.empty();
        Tell<DragHandler>(handlers, [&](DragHandler& handler) { isAccepted &= handler.AcceptsDrag(m_event); });
        // If every node refuses, m_isDrag stays false and the next move beyond the threshold asks
        // them again.
        if (!isAccepted) continue;

        m_isDrag = true;
        m_dragged = handlers;
        // Emptying m_pressed keeps Release from sending a second up. When the dragged node is the
        // pressed one, its up waits for the release.
        if (node != m_pressedNode) Tell(std::exchange(m_pressed, {}), &PressHandler::OnPointerUp, m_event);
        Tell(m_dragged, &DragHandler::OnBeginDrag, m_event);
        return;
    }
}

void SendWheel(Vec2 position, float notches)
{
    Tell<WheelHandler>(HandlersOn<WheelHandler>(NearestWith<WheelHandler>(HitTest(position))),
        [&](WheelHandler& handler) { handler.OnWheel(position, notches); });
}

} // namespace Engine
