#pragma once

#include <set>
#include <string>
#include <vector>

namespace Drive {

class Driver;

/// What the monkey has reached since its first move, by the game's own account.
struct Reached {
    int moves = 0;
    /// Each time that a picture was loaded for colouring.
    int picturesOpened = 0;
    /// Completions that the game booked.
    int picturesFinished = 0;
    /// By the names of their nodes.
    std::set<std::string> popups;
    std::set<std::string> screens;
    /// States that it could not leave as a player would, each once.
    std::vector<std::string> stuck;

    /// "monkey: 4000 moves, 7 pictures opened, 4 finished, 23 pop-ups seen: ..., screens: ..."
    std::string Summary() const;
};

/// Plays as a restless player would: opens pictures, colours them right and wrong, finishes them, takes rewards and
/// refuses them, changes settings, taps, drags and pinches at random, goes away and comes back, and lets days pass.
/// The same seed makes the same moves. It never confirms a quit.
const Reached& PlayAtRandom(Driver& driver, int moves);

} // namespace Drive
