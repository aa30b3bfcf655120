#pragma once

#include "content/level/LevelInfo.h"
#include "support/GameTest.h"

namespace Palwick {
class GameScreen;
}

namespace Testing {

/// The whole game, with the short cuts that tests of the colouring screen share.
class ColouringTest : public GameTest {
protected:
    /// By its unique name; throws when there is none.
    static Palwick::LevelInfo& PictureNamed(const std::string& name);
    static Palwick::GameScreen& TheScreen();
    static int ColoredCount(const std::string& name) { return PictureNamed(name).SaveData().coloredRegions.Count(); }
    /// The open picture's first uncoloured region of a colour, as a screen position.
    static Engine::Vec2 NumberOf(int colorIndex);

    /// Paints the rest of the open picture, skips the replay and waits for the buttons.
    void FinishPicture();
    /// From those buttons to the library.
    void ContinueHome();
    /// A new run on what the files hold at this moment, as if the process had been killed.
    void KillAndRestart();
};

} // namespace Testing
