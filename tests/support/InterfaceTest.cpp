/*
 * Adds the game's configuration to the scene before it builds the interface, once the plugin is in
 * place.
 */
#include "support/InterfaceTest.h"

#include "app/scenes/GameScene.h"
#include "framework/config/RynGameConfig.h"

namespace Testing {

void InterfaceTest::OnLaunched()
{
    PluginTest::OnLaunched();
    Engine::Scene::S().AddRoot("Global").Add<RynGameConfig>();
    Palwick::BuildInterface();
}

} // namespace Testing
