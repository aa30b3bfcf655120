#pragma once

#include "engine/core/Service.h"

namespace Engine {

/// Counts the reasons for which the game is in the background, such as a minimised window and an ad. They overlap in
/// any order, and the game runs again when the last has gone.
class Pauses : public Service<Pauses> {
public:
    void Enter();
    void Leave();

private:
    int m_reasons = 0;
};

} // namespace Engine
