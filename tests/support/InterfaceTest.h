#pragma once

#include "support/PluginTest.h"

namespace Testing {

/// Runs that have the canvas and the pop-up and screen managers, but none of the game's start-up and no screen yet.
class InterfaceTest : public PluginTest {
protected:
    void OnLaunched() override;
};

} // namespace Testing
