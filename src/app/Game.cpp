#include "app/Game.h"

#include "app/scenes/GameScene.h"
#include "engine/scene/Scene.h"
#include "framework/Prelude.h"

namespace Palwick {

void BootGame()
{
    Scene::S().Define("game", &BuildGameScene);
    Scene::S().Load("game");
}

} // namespace Palwick
