/*
 * Keeps a clamped value and derives the fill and the handle's place from it. Pointer input and
 * range changes both go through `SetValue`, so that clamping, showing and the event happen in one
 * place.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

void Slider::SetParts(Ref<Image> fill, Ref<Node> handle)
{
    m_fill = std::move(fill);
    m_handle = std::move(handle);
    Show();
}

void Slider::SetRange(float min, float max)
{
    m_min = min;
    m_max = std::max(min, max);
    SetValue(m_value);
}

float Slider::Value() const
{
    return m_value;
}

void Slider::SetValue(float value)
{
    value = std::isnan(value) ? m_min : std::clamp(value, m_min, m_max);
    const bool isNew = std::exchange(m_value, value) != value;
    Show();
    if (isNew) changed(value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    Follow(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    Follow(event);
}

void Slider::OnAttach()
{
    Control::OnAttach();
    interactableChanged.Add(this, [this](bool isOn) { GetNode().Get<TouchArea>().SetEnabled(isOn); });
}

void Slider::Follow(const PointerEvent& event)
{
    if (!IsUsable()) return;
    // The handle's anchors are fractions of its parent, so that parent is the track.
    const Node& track = m_handle && m_handle->Parent() ? *m_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a touch at 50 is 150 / 200 = 0.75 of the way through the range.
    SetValue(Lerp(m_min, m_max, (track.ToLocal(ScreenToWorld(event.position)).x - rect.x) / rect.width));
}

void Slider::Show()
{
    // An empty range would divide by zero; it shows as the start.
    const float share = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    if (m_fill) m_fill->SetFillAmount(share);
    if (m_handle) m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
}

} // namespace Engine
