#pragma once

#include "engine/input/Pointer.h"
#include "framework/Prelude.h"

#include <optional>

namespace Palwick {

/// The gestures on a picture: it pans and zooms its content, glides after a fling, tells taps from long presses, and
/// keeps the picture over the middle of the view. The `PictureArea` owns it.
class PictureScrollArea : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    enum class State { None, Click, Drag, Pinch, Move, LongClick };

    /// `content` is centred in this node at its anchored position (0, 0), and `picture` is centred in `content`.
    void SetContent(Node& content, Node& picture);
    Node& Content() const { return *m_content; }

    float CurrentZoom() const { return m_content->Scale().x; }
    void SetCurrentZoom(float zoom) { m_content->SetScale(zoom); }
    /// Animated, and deaf to touches meanwhile. The zoom limits do not apply.
    void ZoomTo(Vec2 position, float zoom, float duration);
    bool IsAnimating() const { return m_animation.has_value(); }

    /// As if every finger were lifted, so a pending tap lands.
    void CancelAllPointers();
    /// At rest, centred and unzoomed.
    void ResetObj();

    float minZoom = 1;
    float maxZoom = 2;
    /// The share by which the zoom changes for each screen pixel that the fingers part.
    float zoomScale = 0.01f;
    /// How long a long press takes; 0 for none.
    float delayTillDrag = 1;
    bool disableTouch = false;

    /// With the screen position.
    Delegate<void(Vec2)> onClick;
    Delegate<void(Vec2)> onLongClick;
    Action onZoom;

private:
    struct Pointer {
        int id = 0;
        Vec2 position;
    };

    struct Animation {
        Vec2 fromPosition;
        Vec2 toPosition;
        float fromZoom = 1;
        float toZoom = 1;
        float duration = 0;
        float timer = 0;
    };

    /// Where the wheel is taking the zoom.
    struct WheelZoom {
        Vec2 screenPosition;
        float zoom = 1;
    };

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 position, float notches) override;
    void OnUpdate() override;
    void OnDisable() override;

    bool TakesInput() const { return IsEnabled() && !m_animation && !disableTouch; }
    float WithinLimits(float zoom) const { return std::max(std::min(zoom, maxZoom), minZoom); }
    Pointer* FindPointer(int id);
    void Release(int id);
    void TakeMoveOffset();
    void Pan();
    void Pinch();
    void ZoomAbout(Vec2 screenPosition, float zoom);
    void FollowWheel();
    void Animate();
    void Glide();
    void KeepInScrollArea();

    Ref<Node> m_content;
    Ref<Node> m_picture;
    State m_state = State::None;
    /// In the order in which they went down.
    std::vector<Pointer> m_pointers;
    /// From the content to the finger that pans it, in world units.
    Vec2 m_moveOffset;
    /// The last step of a pan, in world units.
    Vec2 m_inertia;
    float m_lastPinchDist = 0;
    float m_timeTillDrag = 0;
    std::optional<Animation> m_animation;
    std::optional<WheelZoom> m_wheelZoom;
};

} // namespace Palwick
