#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Brings the game scene to a playable state: the platform's services once a run, the player's state on every entry,
/// and then the screens, a frame at a time behind the loading bar.
class Inits : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;

    Routine EnterGame();
};

} // namespace Palwick
