/*
 * Runs the sample scene in a window and reports on standard output, flushed line by line, what the
 * scene says and when drawing has stopped.
 */
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/window/RunInWindow.h"
#include "support/SampleScene.h"

#include <iostream>

using namespace Engine;

namespace {

void Say(const std::string& news)
{
    std::cout << news << '\n' << std::flush;
}

/// Tells when sixty ticks in a row have drawn nothing.
void WatchFrames()
{
    App().frameEnded.Add(&App(), [drawn = int64_t{0}, stillTicks = 0]() mutable {
        const int64_t now = Renderer::S().FramesDrawn();
        stillTicks = std::exchange(drawn, now) == now ? stillTicks + 1 : 0;
        // Equality, not "at least", gives one message for each still stretch.
        if (stillTicks == 60) Say(drawn > 0 ? "still" : "blank");
    });
}

} // namespace

int main(int argc, char** argv)
{
    return RunInWindow(argc, argv, [] {
        Testing::BuildSampleScene(Say);
        WatchFrames();
    });
}
