#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// The start-up of a scene that uses the game server: the platform's services, the server's client on the node
/// "Global", the countdown of lives and the inbox. Neither of the game's two scenes carries it.
class RynInit : public Component {
    void OnCreate() override;
};

} // namespace Palwick
