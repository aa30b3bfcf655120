#pragma once

#include "engine/anim/TweenState.h"
#include "engine/core/Service.h"

namespace Engine {

/// Owns the run's tweens, and moves them on in each frame's animation pass, oldest first.
class TweenRunner : public Service<TweenRunner> {
public:
    using States = std::vector<std::shared_ptr<TweenState>>;

    TweenRunner();

    std::weak_ptr<TweenState> Start(std::shared_ptr<TweenState> tween);
    States Running() const;
    States RunningOn(const Object& target) const;

private:
    void Advance();

    States m_tweens;
};

} // namespace Engine
