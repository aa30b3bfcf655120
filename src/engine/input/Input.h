#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <string>
#include <vector>

namespace Engine {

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
    /// Those that are down or were lifted in this frame, oldest first.
    const std::vector<Touch>& Touches() const;

    /// Without it a second finger is ignored.
    void SetMultiTouch(bool isEnabled);

    Event<const std::string&> textTyped;
    Event<EditKey> keyPressed;
};

} // namespace Engine
