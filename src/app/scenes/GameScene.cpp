#include "app/scenes/GameScene.h"

#include "app/tables/Popups.h"
#include "app/tables/Screens.h"
#include "engine/ui/Canvas.h"
#include "framework/storage/SaveManager.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "play/controller/GameManager.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

void BuildInterface()
{
    Make<Canvas>()
        .Backed(Colors::Page)
        .Holding(Make<ScreenManager>(AllScreens()).Named("Screens").Fill())
        .With<UIManager>(AllPopups())
        .BuildRoot();
}

void BuildGameScene()
{
    Make<SaveManager>().BuildRoot();
    BuildInterface();
    Make<GameManager>().BuildRoot();
    Make<ScreenshotManager>().BuildRoot();
    Make<ShareManager>().BuildRoot();
}

} // namespace Palwick
