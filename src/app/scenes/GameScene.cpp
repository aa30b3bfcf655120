#include "app/scenes/GameScene.h"

#include "app/tables/Popups.h"
#include "app/tables/Screens.h"
#include "engine/ui/Canvas.h"
#include "framework/storage/SaveManager.h"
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
}

} // namespace Palwick
