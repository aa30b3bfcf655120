#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

#include <deque>

namespace Palwick {

/// Bursts of confetti, fired in turn across the upper part of its node until it is reset. The level-complete view
/// owns one: `Make<FireworksPlayer>().Fill()`.
class FireworksPlayer : public Widget {
public:
    /// Does nothing on a device with little memory.
    void Play();
    void Reset();

private:
    View Layout() override;

    Routine FireInTurn();
    void Fire(Node& effect, Node& position);
    void PutAway(Node& effect);

    Ref<Node> m_effectContainer;
    std::vector<Ref<Node>> m_effects;
    std::vector<Ref<Node>> m_positions;
    /// In the order in which they became free.
    std::deque<Ref<Node>> m_idleEffects;
    RoutineHandle m_firing;
};

} // namespace Palwick
