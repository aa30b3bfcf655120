#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

/// The two ways in which the player writes to somebody about the game: an invitation, and a mail to its makers. The
/// addresses are the settings "addresses.download" and "addresses.support".
class RynShare : public Engine::Service<RynShare> {
public:
    static void Share2Messenger(Engine::Rect sourceRect = {});
    static void OnOSShareDidFinished(bool succeed);
    static void Feedback2Mail();

    Engine::Event<bool> eventMessengerShare;
};
