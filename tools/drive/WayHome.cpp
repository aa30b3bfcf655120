#include "drive/WayHome.h"

#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "ui/home/MainScreen.h"

#include <fmt/format.h>

using namespace Palwick;

namespace Drive {

namespace {

constexpr int kSteps = 120;
constexpr float kStepTime = 0.5f;

constexpr std::string_view kWaysOn[] = {
    "ButtonSkipToResult", "ButtonContinue", "ButtonDone", "ButtonClose", "ButtonBack", "ButtonLoadErrorBack"};
/// The bonus box refuses the back key once its video is watched. Other claim buttons are offers, not ways on.
constexpr std::string_view kBonusClaim = "ResultRewardPopup/ButtonClaim";

/// Every pop-up lays a scrim over the whole of it, and so do the plugin's own notices, which no pop-up list knows of.
bool IsHomeAndClear()
{
    if (App().IsPaused() || !IsAtHome()) return false;
    const Node& home = MainScreen::Current()->GetNode();
    const Node* hit = HitTest(WorldToScreen(home.WorldRect().Center()));
    return !hit || hit->IsInside(home);
}

bool TapWayOn(Driver& driver)
{
    const std::optional<VisibleNode> claim = FindVisible(kBonusClaim);
    for (const VisibleNode& visible : VisibleNodes()) {
        const bool isClaim = claim && visible.node == claim->node;
        if (!isClaim && std::ranges::count(kWaysOn, visible.node->Name()) == 0) continue;
        const Node* hit = HitTest(visible.shown.Center());
        if (!hit || !hit->IsInside(*visible.node)) continue;
        driver.Tap(visible.shown.Center());
        return true;
    }
    return false;
}

} // namespace

void FindWayHome(Driver& driver)
{
    for (int step = 0; step < kSteps; ++step) {
        // Twice, since one pop-up of a chain may be gone a moment before the next comes.
        const bool wasHome = IsHomeAndClear();
        driver.Wait(kStepTime);
        if (IsHomeAndClear()) {
            if (wasHome) return;
        } else if (!TapWayOn(driver)) {
            driver.Back();
        }
    }
    driver.Run("tree");
    Fail(fmt::format("no way home was found in {} steps", kSteps));
}

} // namespace Drive
