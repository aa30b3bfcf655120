/*
 * Hooks a click listener onto a node's button and lets each subclass decide what opens: the
 * challenge tab, the check-in pop-up or the task pop-up.
 */
#include "ui/home/SnapItems.h"

#include "engine/ui/Button.h"
#include "ui/home/MainScreen.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

void SnapItem::OnCreate()
{
    // The node needs no button beforehand, as one is added if missing.
    GetNode().GetOrAdd<Button>().clicked.Add(this, [this] {
        if (ScreenManager::S().IsInMainScreen()) Open();
    });
}

void SnapChallengeItem::Open()
{
    if (MainScreen* home = MainScreen::Current()) home->ShowSubScreen(kChallengeTabId);
}

void SnapSignItem::Open()
{
    UIManager::S().ShowPopup(eUIPopupClassName::SevenDayCheckInPopup);
}

void SnapTaskItem::Open()
{
    UIManager::S().ShowPopup(eUIPopupClassName::DailyTaskPopup);
}

} // namespace Palwick
