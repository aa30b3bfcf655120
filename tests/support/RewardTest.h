#pragma once

#include "support/ColouringTest.h"

namespace Testing {

/// The whole game, with the short cuts that tests of rewards share.
class RewardTest : public ColouringTest {
protected:
    /// Starts the game again with these stored values, and waits for the library.
    void StartWith(std::initializer_list<std::pair<const char*, int>> stored);
    /// Finishes a picture, and waits until its reward screen takes input.
    void Win(const std::string& name);
    void WinOpenPicture();
    /// Waits for the library, and closes whatever it has to say.
    void SettleAtHome();

    // As they are stored, which is what the next run will have.
    static int Stored(const char* key);
    static int Coins() { return Stored("QV_COIN"); }

    static Engine::Node& At(std::string_view path);
    /// Taps where it is now, twice and quickly.
    void TapTwice(std::string_view path);
    /// The video that has been asked for is closed before its end.
    void SkipVideo();
};

} // namespace Testing
