/*
 * Defines both scenes before loading the first, because "loading" later asks for "game" by its
 * name.
 */
#include "app/Game.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/Loading.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Views.h"

namespace Palwick {

void BootGame()
{
    Scene::S().Define("loading", [] { Make<Loading>().BuildRoot(); });
    Scene::S().Define("game", &BuildGameScene);
    Scene::S().Load("loading");
}

} // namespace Palwick
