#pragma once

#include "engine/core/Delegate.h"

#include <deque>
#include <string>

namespace Desktop {

/// What the plugin has to tell the game, in order. Nothing is told inside the call that caused it, or in its frame.
class Replies : public Engine::Object {
public:
    void Send(std::string message, std::string payload = {});
    void Later(std::function<void()> step);

    /// Takes the screen from the game and gives it back. A game that is in the background for another reason stays
    /// there.
    void Pause();
    void Resume();
    /// For a call that opens a screen of the system on a phone: the game waits for the pause and the return.
    void PauseAndResume();

    void Deliver();

private:
    struct Step {
        /// Real time, which moves once a frame, in the background too.
        double queuedAt;
        std::function<void()> run;
    };

    std::deque<Step> m_steps;
};

} // namespace Desktop
