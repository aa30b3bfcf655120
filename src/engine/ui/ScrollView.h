#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollMotion.h"

#include <optional>

namespace Engine {

/// Moves a content node, by its anchored position, inside this node's rectangle: by drag, fling and wheel, springing
/// back from beyond the ends. It adds a `TouchArea` but no `Mask`. The content may have any anchors and pivot; content
/// shorter than the view rests where its pivot says (a top-left pivot: at the top left).
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    Axis GetAxis() const;
    void SetAxis(Axis axis);
    Ref<Node> Content() const;
    void SetContent(Ref<Node> content);
    /// The rectangle to scroll within, when it is not this node's.
    void SetViewport(Ref<Node> viewport);

    /// Without it the content stops dead at its ends.
    void SetElastic(bool isElastic);
    /// Without it the content stops when the finger lifts.
    void SetInertia(bool hasInertia);

    /// From 0 to 1 on each axis: x is 0 at the left, y is 1 at the top; beyond those while it is pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Vec2 Velocity() const;
    void StopMovement();
    bool IsDragging() const;

    /// The normalised position, in the late update of each frame in which the content moved or either size changed,
    /// whoever did it.
    Event<Vec2> scrolled;
    Event<> dragBegan;
    Event<> dragEnded;

    bool Catch() override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 position, float notches) override;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    struct Sight {
        Vec2 position;
        Vec2 contentSize;
        Vec2 viewSize;

        bool operator==(const Sight&) const = default;
    };

    void OnLateUpdate() override;
    Node& Viewport() const;
    ScrollRange Range(Axis axis) const;
    float Position() const;
    void SetPosition(float position);
    ScrollView* EnclosingVerticalView() const;

    Axis m_axis;
    Ref<Node> m_content;
    Ref<Node> m_viewport;
    ScrollMotion m_motion;
    /// The one that drags it.
    std::optional<int> m_pointer;
    std::optional<Sight> m_reported;
};

} // namespace Engine
