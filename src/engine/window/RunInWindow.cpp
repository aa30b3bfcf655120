#include "engine/window/RunInWindow.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/window/CommandLine.h"
#include "engine/window/DataFolderLock.h"
#include "engine/window/Window.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr auto kFramePeriod = std::chrono::duration_cast<Clock::duration>(Duration(Time::kFrame));
constexpr auto kMinimisedPeriod = 6 * kFramePeriod;

std::atomic<bool> g_wasSignalled = false;

void CatchQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { g_wasSignalled = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void TickUntilQuit(Window& window)
{
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!App().IsQuitRequested() && !g_wasSignalled) {
        window.HandleEvents();
        const Clock::time_point now = Clock::now();
        App().Tick(Duration(now - std::exchange(previous, now)).count());
        // A late frame is not made up for: that would only be a stutter the other way.
        due = std::max(due + (window.IsMinimised() ? kMinimisedPeriod : kFramePeriod), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Run(const CommandLine& commandLine, void (*boot)())
{
    CatchQuitSignals();
    const DataFolderLock lock(commandLine.Options().dataFolder);
    Window window(commandLine.Options().size);
    if (!commandLine.HasSize()) window.FitDesktop();

    Application application(commandLine.Options());
    commandLine.LoadSettings();
    Renderer::S().SetDisplay(window);
    boot();
    if (const Ref<Texture> icon = Resources::Load<Texture>("app_icon")) window.SetIcon(icon->Pixels());
    window.Show();
    TickUntilQuit(window);
}

} // namespace

int RunInWindow(int argc, char** argv, void (*boot)())
{
    try {
        CommandLine commandLine("pellamor", "Pellamor, a colour-by-number game.");
        if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;
        Run(commandLine, boot);
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "pellamor: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
