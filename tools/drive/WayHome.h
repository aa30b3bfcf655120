#pragma once

namespace Drive {

class Driver;

/// From wherever the game is to the home screen with no pop-up over it, as a player would get there: by the buttons
/// that lead on, and the back key.
void FindWayHome(Driver& driver);

} // namespace Drive
