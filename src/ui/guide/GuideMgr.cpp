#include "ui/guide/GuideMgr.h"

#include "framework/time/Timer.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kOpeningDelay = 0.01f;

} // namespace

void GuideMgr::ProcessForceGuides(
    ConstData::eForceGuides guide, Ref<Node> button, bool revert, int maskAlpha, float delayShowMask, Vec2 handOffset)
{
    if (!DataManager::NeedShowForceGuide(guide)) return;
    const Args inData{guide, button, revert, maskAlpha, delayShowMask, handOffset.x, handOffset.y};
    // It comes by itself, so it waits for a dialog that the player opened meanwhile.
    const auto open = [button, inData] {
        if (button) UIManager::S().ShowUnaskedPopup(eUIPopupClassName::Guide, inData);
    };
    Timer::S().Post2Scale({this, open}, kOpeningDelay);
}

} // namespace Palwick
