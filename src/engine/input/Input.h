#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class Gesture;
class Node;

struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Vec2 position;
    Phase phase = Phase::Began;
};

enum class EditKey { Backspace, Enter };

/// The player's hands. The window, the driver or a test feeds it; what was fed is handed out at the start of the next
/// frame, in the background too, where the plugin's own views need it.
class Input : public Service<Input> {
public:
    Input();
    ~Input() override;

    void PressPointer(int id, Vec2 position);
    void MovePointer(int id, Vec2 position);
    void ReleasePointer(int id, Vec2 position);
    /// Lifts every pointer without a click.
    void CancelPointers();
    void TurnWheel(Vec2 position, float notches);
    void PressBack();
    void TypeText(std::string text);
    void PressKey(EditKey key);

    /// The back key went down in this frame.
    bool WasBackPressed() const;
    /// The same, and whoever asks later in the frame does not hear of it.
    bool TakeBackPress();
    /// Those that are down or were lifted in this frame, oldest first.
    const std::vector<Touch>& Touches() const;

    /// Without it a second finger is ignored.
    void SetMultiTouch(bool isEnabled);

    Event<const std::string&> textTyped;
    Event<EditKey> keyPressed;
    /// A pointer went down on this node, or on none.
    Event<Node*> pointerPressed;

private:
    void HandOut();
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Cancel();
    /// Null unless that pointer is down.
    Touch* FindTouch(int id);

    std::vector<std::function<void()>> m_fed;
    std::vector<Touch> m_touches;
    std::map<int, std::unique_ptr<Gesture>> m_gestures;
    bool m_wasBackPressed = false;
    bool m_isMultiTouch = true;
};

} // namespace Engine
