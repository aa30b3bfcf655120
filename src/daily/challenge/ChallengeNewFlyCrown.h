#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class ChallengeNewDayItem;

/// Shows off a crown that has just been earned, and flies it onto its day. The challenge screen has one.
class ChallengeNewFlyCrown : public Widget {
public:
    /// Nothing happens unless the state has changed to one with a crown.
    Routine AnimateFlyCrown(Ref<ChallengeNewDayItem> dayItem, int oldState, int newState, bool hasTrophy);
    /// An arc that peaks `height` above the middle of the straight line.
    static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

private:
    void Sparkle(int state);
};

} // namespace Palwick
