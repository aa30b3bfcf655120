/*
 * Tells whether the library is ready for touches, which pop-ups cover it, and opens pop-ups by
 * number. The waits run frames through the driver until the game's own state says that it is done.
 */
#include "drive/GameCommands.h"

#include "drive/Driver.h"
#include "drive/PopupSamples.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/TouchArea.h"
#include "ui/home/MainScreen.h"
#include "ui/loading/LoadingTransition.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenManager.h"

#include <fmt/format.h>

using namespace Palwick;

namespace Drive {

bool IsAtHome()
{
    const LoadingTransition* overlay = LoadingTransition::Find();
    if (!overlay || overlay->IsShowing() || !ScreenManager::Exists()) return false;
    if (!ScreenManager::S().IsInMainScreen() || UIManager::S().IsInputBlocked()) return false;
    // A UIAnimation on the screen's node means that it is not ready yet.
    return !ScreenManager::S().GetCurrentScreen()->GetNode().Find<UIAnimation>();
}

void WaitForHome(Driver& driver)
{
    // One frame first, so that what was just set off can show before IsAtHome is asked.
    driver.Tick();
    driver.WaitUntil(IsAtHome, "the library");
}

std::string PopupsOverHome()
{
    if (!IsAtHome() || !MainScreen::Current()) return {};
    const Node* hit = HitTest(WorldToScreen(MainScreen::Current()->GetNode().WorldRect().Center()));
    // Each name goes in at the front, which reverses the list: A, then B gives "B, A".
    std::vector<std::string> names;
    for (const Ref<Popup>& popup : UIManager::S().ActivePopups())
        if (popup && popup->IsOpen() && hit && hit->IsInside(popup->GetNode()))
            names.insert(names.begin(), popup->GetNode().Name());
    return fmt::format("{}", fmt::join(names, ", "));
}

void OpenPopup(Driver& driver, int number)
{
    const auto name = static_cast<eUIPopupClassName>(number);
    const Ref<Popup> popup = UIManager::S().ShowPopup(name, SampleInputs(name));
    if (!popup) Fail(fmt::format("pop-up {} does not exist, is open already, or closed itself at once", number));
    // A pop-up that goes away while appearing ends the wait too.
    driver.WaitUntil([&] { return !popup || popup->GetState() != Popup::State::Showing; }, "the pop-up");
}

} // namespace Drive
