#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Image;

/// A value in a range, from 0 to 1 at first, shown as the fill amount of an image and the place of a handle. A progress
/// bar is one that is not interactable; such a one lets touches through.
class Slider : public Control, public DragHandler {
public:
    /// Either may be empty. The handle's anchor is moved across its parent.
    void SetParts(Ref<Image> fill, Ref<Node> handle = {});
    void SetRange(float min, float max);

    float Value() const;
    /// Clamped to the range; NaN counts as its start.
    void SetValue(float value);

    Event<float> changed;

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAttach() override;

private:
    void Follow(const PointerEvent& event);
    void Show();

    Ref<Image> m_fill;
    Ref<Node> m_handle;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

} // namespace Engine
