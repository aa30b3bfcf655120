#pragma once

#include "engine/scene/Node.h"

// The player's hands, for a test with a running application. Everything goes through `Input` and real hit-testing, and
// runs the frames that it needs. Positions are screen pixels from the bottom-left corner.

namespace Testing {

/// The middle of a node, once its layout is resolved.
Engine::Vec2 ScreenPositionOf(Engine::AnyNode node);

/// Whatever is foremost there gets it, as it would from a player.
void Tap(Engine::AnyNode node);
void TapAt(Engine::Vec2 position);

void PressAt(Engine::Vec2 position, int pointer = 0);
void ReleaseAt(Engine::Vec2 position, int pointer = 0);
/// Moves a pointer that is down, a step each frame.
void Slide(Engine::Vec2 from, Engine::Vec2 to, float seconds, int pointer = 0);

/// The finger rests before it lifts, so nothing glides on.
void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.2f);
/// The finger lifts at full speed.
void Flick(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.1f);

/// Positive is away from the player.
void TurnWheel(Engine::Vec2 position, float notches);
void PressBack();

} // namespace Testing
