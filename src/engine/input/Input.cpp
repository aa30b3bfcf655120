/*
 * Queues what the window, the driver or a test feeds and plays it back in order when HandOut is
 * polled. Each pointer that is down has both an entry in m_touches, for those who ask, and a
 * gesture in m_gestures, which tells the handlers. The two are made together in Press and part in
 * Release or Cancel, where the gesture goes at once and the touch stays as Ended until the next
 * HandOut.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "engine/input/Gesture.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

Input::Input()
{
    App().polling.Add(this, &Input::HandOut);
}

Input::~Input() = default;

void Input::PressPointer(int id, Vec2 position)
{
    m_fed.emplace_back([=, this] { Press(id, position); });
}

void Input::MovePointer(int id, Vec2 position)
{
    m_fed.emplace_back([=, this] { Move(id, position); });
}

void Input::ReleasePointer(int id, Vec2 position)
{
    m_fed.emplace_back([=, this] { Release(id, position); });
}

void Input::CancelPointers()
{
    m_fed.emplace_back([this] { Cancel(); });
}

void Input::TurnWheel(Vec2 position, float notches)
{
    m_fed.emplace_back([=] { SendWheel(position, notches); });
}

void Input::PressBack()
{
    m_fed.emplace_back([this] { m_wasBackPressed = true; });
}

void Input::TypeText(std::string text)
{
    m_fed.emplace_back([this, text = std::move(text)] { textTyped(text); });
}

void Input::PressKey(EditKey key)
{
    m_fed.emplace_back([this, key] { keyPressed(key); });
}

bool Input::WasBackPressed() const
{
    return m_wasBackPressed;
}

bool Input::TakeBackPress()
{
    return std::exchange(m_wasBackPressed, false);
}

const std::vector<Touch>& Input::Touches() const
{
    return m_touches;
}

void Input::SetMultiTouch(bool isEnabled)
{
    m_isMultiTouch = isEnabled;
}

void Input::HandOut()
{
    m_wasBackPressed = false;
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    // Runs before the new events, so Began lasts one round. A tap pressed and released within one
    // batch is seen only as Ended.
    for (Touch& touch : m_touches)
        touch.phase = Touch::Phase::Held;
    // The queue is taken out first, so what a handler feeds meanwhile waits for the next round and
    // does not disturb this loop.
    for (const auto& event : std::exchange(m_fed, {}))
        Guarded(event);
}

void Input::Press(int id, Vec2 position)
{
    // Its release was lost, as when the button came up over another window.
    if (FindTouch(id)) Cancel();
    // The ignored pointer gets no touch, so its later moves and release find none and do nothing.
    if (!m_isMultiTouch && !m_gestures.empty()) return;

    m_touches.push_back({id, position});
    Gesture& gesture = *(m_gestures[id] = std::make_unique<Gesture>(id, position));
    Node* hit = HitTest(position);
    Guarded([&] { pointerPressed(hit); });
    gesture.Press(hit);
}

void Input::Move(int id, Vec2 position)
{
    Touch* touch = FindTouch(id);
    if (!touch) return;
    touch->position = position;
    m_gestures.at(id)->Move(position);
}

void Input::Release(int id, Vec2 position)
{
    // Brings the gesture to the final position first, since the click is judged there.
    Move(id, position);
    Touch* touch = FindTouch(id);
    if (!touch) return;
    touch->phase = Touch::Phase::Ended;
    // Out of the map before its handlers run, the gesture lives until this statement ends.
    m_gestures.extract(id).mapped()->Release(true);
}

void Input::Cancel()
{
    for (Touch& touch : m_touches)
        touch.phase = Touch::Phase::Ended;
    for (const auto& [id, gesture] : std::exchange(m_gestures, {}))
        gesture->Release(false);
}

Touch* Input::FindTouch(int id)
{
    // An id pressed again in the frame of its release is listed twice; only the entry still down
    // counts.
    const auto found = std::ranges::find_if(
        m_touches, [id](const Touch& touch) { return touch.id == id && touch.phase != Touch::Phase::Ended; });
    return found == m_touches.end() ? nullptr : &*found;
}

} // namespace Engine
