#pragma once

#include "framework/Prelude.h"
#include "framework/singletons/TSingleton.h"
#include "player/ConstData.h"

namespace Palwick {

/// The way to ask for a guide that points the player at a button. The run owns it.
class GuideMgr : public TSingleton<GuideMgr> {
public:
    /// Opens the guide in a moment, if the player still needs it and the button is still there by then.
    void ProcessForceGuides(ConstData::eForceGuides guide, Ref<Node> button, bool revert, int maskAlpha,
        float delayShowMask, Vec2 handOffset = {});
};

} // namespace Palwick
