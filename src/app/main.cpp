/*
 * Runs the game in a window, installing the desktop plugin before the boot that relies on it.
 */
#include "app/Game.h"
#include "desktop/Desktop.h"
#include "engine/window/RunInWindow.h"

int main(int argc, char** argv)
{
    return Engine::RunInWindow(argc, argv, [] {
        Desktop::Install({.touchesDesktop = true});
        Palwick::BootGame();
    });
}
