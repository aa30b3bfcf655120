/*
 * Places a node against its parent. Setters store the fields and request a redraw when a value
 * changes. The size is derived from the parent's size, the anchors and m_sizeDelta, and UpdateSize
 * hands a change down to the children, while the matrices are built from the current fields at
 * each call.
 */
#include "engine/scene/Node.h"

namespace Engine {

template <class T>
void Node::SetVisibleProperty(T& property, T value)
{
    if (std::exchange(property, value) != value) RequestDraw();
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    SetVisibleProperty(m_anchorMin, min);
    SetVisibleProperty(m_anchorMax, max);
    UpdateSize();
}

void Node::SetPivot(Vec2 pivot)
{
    if (pivot == m_pivot) return;
    SetVisibleProperty(m_pivot, pivot);
    for (const auto& component : m_components)
        component->OnResize();
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    m_sizeDelta = sizeDelta;
    UpdateSize();
}

void Node::SetSize(Vec2 size)
{
    // Inverts UpdateSize: with a parent 200 wide and anchors at 0 and 1, a width of 150 stores
    // -50.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    // Reads the new m_sizeDelta, so it comes second: offsets 10 and -30 give a delta of -40, and a
    // pivot of 0.5 a position of -10.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Node::Stretch(Insets insets)
{
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Node::SetAnchoredPosition(Vec2 position)
{
    SetVisibleProperty(m_anchoredPosition, position);
}

void Node::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetScale(Vec2 scale)
{
    SetVisibleProperty(m_scale, scale);
}

void Node::SetRotation(float degrees)
{
    SetVisibleProperty(m_rotation, degrees);
}

void Node::SetRotationY(float degrees)
{
    SetVisibleProperty(m_rotationY, degrees);
}

Affine Node::LocalToParent() const
{
    Affine local{{m_scale.x, 0}, {0, m_scale.y}, LocalPosition()};
    if (m_rotation != 0) {
        const Vec2 turn(std::cos(Radians(m_rotation)), std::sin(Radians(m_rotation)));
        local.xAxis = turn * m_scale.x;
        local.yAxis = Vec2(-turn.y, turn.x) * m_scale.y;
    }
    if (m_rotationY != 0) {
        // Applied after the turn and to x alone, so the node narrows along the parent's
        // horizontal: 60 degrees halve it, and past 90 it is mirrored.
        const float narrowing = std::cos(Radians(m_rotationY));
        local.xAxis.x *= narrowing;
        local.yAxis.x *= narrowing;
    }
    return local;
}

Affine Node::LocalToWorld() const
{
    return m_parent ? m_parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 Node::AnchorPoint() const
{
    if (!m_parent) return {};
    // Relative to the parent's pivot: width 200, anchors 0 and 1, pivot 0.25 and parent pivot 0.5
    // give -50.
    return m_parent->m_size * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

Vec2 Node::AnchorSpan() const
{
    return m_parent ? m_parent->m_size * (m_anchorMax - m_anchorMin) : Vec2();
}

void Node::UpdateSize()
{
    const Vec2 size = AnchorSpan() + m_sizeDelta;
    if (size == m_size) return;
    SetVisibleProperty(m_size, size);
    InvalidateLayout();
    // Children go first, so that OnResize finds them already resized.
    for (const auto& child : m_children)
        child->UpdateSize();
    for (size_t i = 0; i < m_components.size(); ++i) // NOLINT(modernize-loop-convert): the hook may add one
        m_components[i]->OnResize();
}

} // namespace Engine
