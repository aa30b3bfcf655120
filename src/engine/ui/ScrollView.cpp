/*
 * Turns drags, wheel notches and passing time into one number, the content's anchored position
 * along the scroll axis, with the physics left to `ScrollMotion`. The late update settles the
 * layout, glides one step unless a pointer holds the content, then reports what changed. Position
 * and limits are read afresh from the nodes, in the space of the content's parent, so other code
 * may move or resize things between steps.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

namespace {

constexpr float kWheelNotch = 140;
/// Content slower than this is as good as still, and a tap on it is meant as a tap.
constexpr float kCatchSpeed = 120;
constexpr float kLongestStep = 0.05f;

/// Avoids the world where it can: a pop-up that zooms in from nothing has no way back from there.
Rect RectInSpaceOf(const Node& viewport, const Node* space)
{
    if (!space) return viewport.WorldRect();
    if (!space->IsInside(viewport))
        return (space->LocalToWorld().Inverse() * viewport.LocalToWorld()).Bounds(viewport.LocalRect());
    // Built from the inside out and stopped at the viewport, so the scales of the viewport and its
    // ancestors never enter the inverse.
    Affine toViewport;
    for (const Node* node = space; node != &viewport; node = node->Parent())
        toViewport = node->LocalToParent() * toViewport;
    return toViewport.Inverse().Bounds(viewport.LocalRect());
}

/// `rest` is what content that fits the view reads as.
float Normalized(float position, const ScrollRange& range, float rest)
{
    if (range.max > range.min) return (range.max - position) / (range.max - range.min);
    // There is no span to divide by, so a pull counts in view lengths: fitting content pulled 40
    // down in a view of 400 reads y = 1 + 40 / 400 = 1.1.
    return rest + (range.max - position) / std::max(range.viewLength, 1.0f);
}

} // namespace

ScrollView::ScrollView(Axis axis) : m_axis(axis) {}

Axis ScrollView::GetAxis() const
{
    return m_axis;
}

void ScrollView::SetAxis(Axis axis)
{
    if (std::exchange(m_axis, axis) != axis) StopMovement();
}

Ref<Node> ScrollView::Content() const
{
    return m_content;
}

void ScrollView::SetContent(Ref<Node> content)
{
    m_content = std::move(content);
    StopMovement();
}

void ScrollView::SetViewport(Ref<Node> viewport)
{
    m_viewport = std::move(viewport);
}

void ScrollView::SetElastic(bool isElastic)
{
    m_motion.isElastic = isElastic;
}

void ScrollView::SetInertia(bool hasInertia)
{
    m_motion.hasInertia = hasInertia;
}

Vec2 ScrollView::NormalizedPosition() const
{
    if (!m_content) return Anchor::TopLeft;
    const Vec2 position = m_content->AnchoredPosition();
    return {Normalized(position.x, Range(Axis::Horizontal), 0), Normalized(position.y, Range(Axis::Vertical), 1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    if (!m_content || std::isnan(Along(m_axis, position))) return;
    ResolveLayout(*m_content);
    StopMovement();
    const ScrollRange range = Range(m_axis);
    // The inverse of `Normalized`: a smaller position means a larger share, so 0 lands on `max`
    // and 1 on `min`.
    SetPosition(Lerp(range.max, range.min, Along(m_axis, position)));
}

Vec2 ScrollView::Velocity() const
{
    return m_axis == Axis::Horizontal ? Vec2(m_motion.Velocity(), 0) : Vec2(0, m_motion.Velocity());
}

void ScrollView::StopMovement()
{
    m_motion.Stop();
}

bool ScrollView::IsDragging() const
{
    return m_pointer.has_value();
}

bool ScrollView::Catch()
{
    if (IsDragging()) return true;
    // Read before the stop clears it. Content easing after the wheel has no velocity, so it is
    // halted too but does not count as gliding.
    const bool wasGliding = std::abs(m_motion.Velocity()) > kCatchSpeed;
    StopMovement();
    return wasGliding;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const
{
    if (!m_content) return false;
    const Vec2 moved = event.position - event.pressPosition;
    const Axis direction = std::abs(moved.x) > std::abs(moved.y) ? Axis::Horizontal : Axis::Vertical;
    // With nobody to pass it to, a drag that starts out askew is still a drag.
    const Node* parent = GetNode().Parent();
    return direction == m_axis || !parent || !parent->FindUpwards<DragHandler>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (IsDragging()) return;
    m_pointer = event.id;
    StopMovement();
    dragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (m_pointer != event.id || !m_content) return;
    const Node* space = m_content->Parent();
    // The difference of two world points, then taken into the space of the content's parent: under
    // a total scale of 0.5, 10 world units become 20, which keeps the content under the finger.
    const Vec2 inWorld = ScreenToWorld(event.position) - ScreenToWorld(event.position - event.delta);
    const Vec2 moved = space ? space->LocalToWorld().Inverse().Direction(inWorld) : inWorld;
    SetPosition(m_motion.Drag(Position(), Along(m_axis, moved), Range(m_axis), Time::Real(), Time::RealDelta()));
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (m_pointer != event.id) return;
    m_pointer.reset();
    // Released and flung before the event, so a listener sees no drag and may still stop the
    // motion.
    m_motion.Fling(Time::Real());
    dragEnded();
}

// A horizontal view inside a running vertical one gives the wheel away. Otherwise one positive
// notch shifts the goal by 140 towards the start: right in a horizontal view, down in a vertical
// one.
void ScrollView::OnWheel(Vec2 position, float notches)
{
    if (ScrollView* list = m_axis == Axis::Horizontal ? EnclosingVerticalView() : nullptr)
        list->OnWheel(position, notches);
    else if (m_content && !IsDragging())
        m_motion.Nudge(Position(), notches * (m_axis == Axis::Horizontal ? kWheelNotch : -kWheelNotch), Range(m_axis));
}

void ScrollView::OnAttach()
{
    GetNode().GetOrAdd<TouchArea>();
}

void ScrollView::OnDisable()
{
    StopMovement();
    // A later end of the same pointer finds no match, so `dragEnded` is not raised twice.
    if (std::exchange(m_pointer, std::nullopt)) dragEnded();
}

void ScrollView::OnLateUpdate()
{
    if (!m_content) return;
    // The frame's own pass comes later, and a stale size would push the content off the place that it was just given.
    ResolveLayout(GetNode());
    if (!IsDragging())
        SetPosition(m_motion.Glide(Position(), Range(m_axis), std::min(Time::RealDelta(), kLongestStep)));

    const Sight sight{m_content->AnchoredPosition(), m_content->Size(), Viewport().Size()};
    // Stored before the event, so content moved by a listener is reported in the next frame. The
    // first look also counts as a change.
    if (std::exchange(m_reported, sight) != sight) scrolled(NormalizedPosition());
}

Node& ScrollView::Viewport() const
{
    return m_viewport ? *m_viewport : GetNode();
}

ScrollRange ScrollView::Range(Axis axis) const
{
    const Node& content = *m_content;
    const Node* space = content.Parent();
    const Rect view = RectInSpaceOf(Viewport(), space);
    const Vec2 anchor = content.AnchorMin() + (content.AnchorMax() - content.AnchorMin()) * content.Pivot();
    const Vec2 origin = space ? space->Size() * (anchor - space->Pivot()) : Vec2();

    // Short content counts as long as the view, padded about its pivot.
    const float viewLength = Along(axis, view.Size());
    const float length = std::max(Along(axis, content.Size() * content.Scale()), viewLength);
    const float pivot = Along(axis, content.Pivot());
    const float fitted = Along(axis, view.Min() + view.Size() * content.Pivot() - origin);
    const float excess = length - viewLength;
    // `fitted` lines the pivot up with the same fraction of the view, and the excess is split
    // about it. With a view of 400, content of 1000 and a pivot of 1, the range is `fitted` to
    // `fitted` + 600; with a pivot of 0.5 it is 300 either way. Content that fits has no excess,
    // so both ends meet.
    return {fitted - excess * (1 - pivot), fitted + excess * pivot, viewLength};
}

float ScrollView::Position() const
{
    return Along(m_axis, m_content->AnchoredPosition());
}

void ScrollView::SetPosition(float position)
{
    if (m_axis == Axis::Horizontal)
        m_content->SetAnchoredX(position);
    else
        m_content->SetAnchoredY(position);
}

ScrollView* ScrollView::EnclosingVerticalView() const
{
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        auto* view = node->Find<ScrollView>();
        if (view && view->IsRunning() && view->m_axis == Axis::Vertical) return view;
    }
    return nullptr;
}

} // namespace Engine
