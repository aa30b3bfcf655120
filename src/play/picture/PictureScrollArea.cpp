/*
 * Moves and zooms a content node under fingers, a wheel and timed animations. Pointer events drive
 * m_state: one finger is a click, a long click or a move, a second turns a click or move into a
 * pinch, and lifting one of the two returns to a move. OnUpdate runs what takes time, and a
 * running animation shuts out the wheel, the long click and the glide. SetContent has to come
 * first, since moving and zooming use both nodes.
 */
#include "play/picture/PictureScrollArea.h"

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Palwick {

namespace {

/// In world units a frame.
constexpr float kSlowestGlide = 0.01f;
constexpr float kGlideDecay = 0.9f;
constexpr float kZoomPerNotch = 1.25f;
/// The zoom covers two thirds of its way to where the wheel has sent it in this many seconds.
constexpr float kWheelLag = 0.045f;
/// As a share of the zoom.
constexpr float kSmallestWheelStep = 0.002f;

} // namespace

void PictureScrollArea::SetContent(Node& content, Node& picture)
{
    m_content = content;
    m_picture = picture;
}

void PictureScrollArea::ZoomTo(Vec2 position, float zoom, float duration)
{
    // A press that is still a click counts as one here, because Release calls onClick.
    CancelAllPointers();
    // What is left of a fling would otherwise carry the picture off its mark afterwards.
    m_inertia = {};
    m_wheelZoom.reset();
    m_animation = Animation{m_content->AnchoredPosition(), position, CurrentZoom(), zoom, duration};
}

void PictureScrollArea::CancelAllPointers()
{
    while (!m_pointers.empty())
        Release(m_pointers.front().id);
}

void PictureScrollArea::ResetObj()
{
    OnDisable();
    m_animation.reset();
    m_content->SetAnchoredPosition({});
    SetCurrentZoom(1);
}

// Fingers that are lifted unheard would stay down for ever.
void PictureScrollArea::OnDisable()
{
    m_pointers.clear();
    m_state = State::None;
    m_lastPinchDist = 0;
    m_inertia = {};
    m_wheelZoom.reset();
}

void PictureScrollArea::OnPointerDown(const PointerEvent& event)
{
    if (!TakesInput() || FindPointer(event.id)) return;
    if (m_state == State::None) {
        m_timeTillDrag = delayTillDrag;
        m_state = State::Click;
    } else if (m_state == State::Click || m_state == State::Move) {
        m_state = State::Pinch;
    } else {
        return;
    }
    m_pointers.push_back({event.id, event.position});
}

void PictureScrollArea::OnPointerUp(const PointerEvent& event)
{
    if (TakesInput()) Release(event.id);
}

void PictureScrollArea::Release(int id)
{
    const Pointer* pointer = FindPointer(id);
    if (!pointer) return;
    // Copied, because the erase below leaves the pointer dangling.
    const Vec2 position = pointer->position;
    std::erase_if(m_pointers, [id](const Pointer& other) { return other.id == id; });

    if (m_state == State::Pinch) {
        m_lastPinchDist = 0;
        m_state = State::Move;
        // The finger that stays may be far from the old grip, so a new offset keeps the picture
        // from jumping.
        TakeMoveOffset();
    } else if (std::exchange(m_state, State::None) == State::Click) {
        onClick(position);
    }
}

void PictureScrollArea::OnBeginDrag(const PointerEvent& event)
{
    if (!TakesInput() || !FindPointer(event.id)) return;
    if (m_state == State::Click) {
        m_state = State::Move;
        TakeMoveOffset();
    }
    m_lastPinchDist = 0;
}

void PictureScrollArea::OnDrag(const PointerEvent& event)
{
    Pointer* pointer = FindPointer(event.id);
    if (!TakesInput() || !pointer) return;
    pointer->position = event.position;
    if (m_state == State::Move) Pan();
    if (m_state == State::Pinch) Pinch();
}

void PictureScrollArea::OnWheel(Vec2 position, float notches)
{
    if (!TakesInput()) return;
    m_inertia = {};
    // Counts from the goal and not from the zoom on screen, so quick notches add up: from 1, two
    // of them lead to 1.5625, limits allowing.
    const float from = m_wheelZoom ? m_wheelZoom->zoom : CurrentZoom();
    m_wheelZoom = WheelZoom{position, WithinLimits(from * std::pow(kZoomPerNotch, notches))};
}

void PictureScrollArea::FollowWheel()
{
    const WheelZoom goal = *m_wheelZoom;
    // Shrinks the ratio to the goal by time, not by frames: from 1 towards 2, a frame of 0.045
    // seconds gives 0.5 ^ 0.37 = 0.77, a zoom of about 1.55.
    const float left = std::pow(CurrentZoom() / goal.zoom, std::exp(-Time::Delta() / kWheelLag));
    if (std::abs(left - 1) < kSmallestWheelStep) m_wheelZoom.reset();
    ZoomAbout(goal.screenPosition, m_wheelZoom ? goal.zoom * left : goal.zoom);
    if (m_state == State::Move) TakeMoveOffset();
    onZoom();
}

void PictureScrollArea::OnUpdate()
{
    if (m_animation) return Animate();
    if (disableTouch) return;
    if (m_wheelZoom) FollowWheel();

    // A delayTillDrag of 0 turns long clicks off. After a long click, dragging does not pan and
    // lifting the finger does not call onClick.
    if (m_state == State::Click && delayTillDrag != 0) {
        m_timeTillDrag -= Time::Delta();
        if (m_timeTillDrag <= 0) {
            m_state = State::LongClick;
            onLongClick(m_pointers.front().position);
        }
    }
    if (m_state == State::None && m_inertia.Length() >= kSlowestGlide) Glide();
}

PictureScrollArea::Pointer* PictureScrollArea::FindPointer(int id)
{
    const auto pointer = std::ranges::find(m_pointers, id, &Pointer::id);
    return pointer == m_pointers.end() ? nullptr : &*pointer;
}

void PictureScrollArea::TakeMoveOffset()
{
    m_moveOffset = ScreenToWorld(m_pointers.front().position) - m_content->WorldPosition();
}

void PictureScrollArea::Pan()
{
    const Vec2 position = ScreenToWorld(m_pointers.front().position) - m_moveOffset;
    m_inertia = position - m_content->WorldPosition();
    m_content->SetWorldPosition(position);
    KeepInScrollArea();
}

void PictureScrollArea::Pinch()
{
    const Vec2 a = m_pointers[0].position;
    const Vec2 b = m_pointers[1].position;
    const float distance = (a - b).Length();
    // The first call after a pinch begins only notes the distance, as there is nothing to compare
    // it with.
    if (m_lastPinchDist != 0) ZoomAbout((a + b) / 2, CurrentZoom() * (1 + (distance - m_lastPinchDist) * zoomScale));
    m_lastPinchDist = distance;
    onZoom();
}

void PictureScrollArea::ZoomAbout(Vec2 screenPosition, float zoom)
{
    zoom = WithinLimits(zoom);
    const Vec2 fixedPoint = m_content->ToLocal(ScreenToWorld(screenPosition));
    // Needs the old zoom, so it comes before SetCurrentZoom. A point at local x 100 moves 50 units
    // out as the zoom goes from 1 to 1.5, and shifting the content by -50 puts it back under the
    // finger.
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() - fixedPoint * (zoom - CurrentZoom()));
    SetCurrentZoom(zoom);
    KeepInScrollArea();
}

void PictureScrollArea::Animate()
{
    Animation& animation = *m_animation;
    animation.timer += Time::Delta();
    // Tested first, so a duration of 0 jumps to the end without dividing by it.
    const bool isOver = animation.timer >= animation.duration;
    const float share = isOver ? 1 : Eased(Ease::OutCubic, animation.timer / animation.duration);
    m_content->SetAnchoredPosition(Lerp(animation.fromPosition, animation.toPosition, share));
    SetCurrentZoom(Lerp(animation.fromZoom, animation.toZoom, share));
    if (isOver) m_animation.reset();
    KeepInScrollArea();
    onZoom();
}

void PictureScrollArea::Glide()
{
    m_content->SetWorldPosition(m_content->WorldPosition() + m_inertia);
    m_inertia = std::abs(m_inertia.x) > kSlowestGlide ? m_inertia * kGlideDecay : Vec2();
    KeepInScrollArea();
}

void PictureScrollArea::KeepInScrollArea()
{
    // A picture 800 wide at scale 0.5 and zoom 2 is shown 800 wide, so the content may go 400 to
    // either side.
    const Vec2 reach = m_picture->Size() * m_picture->Scale() * (CurrentZoom() / 2);
    const Vec2 position = m_content->AnchoredPosition();
    const Vec2 kept{
        std::min(std::max(position.x, -reach.x), reach.x), std::min(std::max(position.y, -reach.y), reach.y)};
    if (kept == position) return;
    m_content->SetAnchoredPosition(kept);
    // Taken again at the border, so a finger that turns back moves the picture at once.
    if (m_state == State::Move) TakeMoveOffset();
}

} // namespace Palwick
