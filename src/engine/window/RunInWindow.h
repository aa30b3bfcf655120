#pragma once

namespace Engine {

/// A whole program: reads the command line, opens the window, starts a run, calls `boot`, and ticks until the game
/// quits, the window is closed, or SIGINT or SIGTERM comes. Gives the exit status, having printed whatever kept it from
/// running.
int RunInWindow(int argc, char** argv, void (*boot)());

} // namespace Engine
