#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Service.h"

/// Announces the A/B code that the platform has given this player.
class KelABTest : public Engine::Service<KelABTest> {
public:
    /// The receiver's part.
    static void OnABDataDidChange(std::string_view key, const Engine::Json& data);

    Engine::Event<int> eventReady;
};
