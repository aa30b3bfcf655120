#pragma once

namespace Palwick {

/// The canvas with the screen and pop-up managers, and no screen on it yet.
void BuildInterface();

/// The scene "game": the interface, the scene's managers and the start-up that brings them to life.
void BuildGameScene();

} // namespace Palwick
