#include "engine/window/RunInWindow.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/window/CommandLine.h"
#include "engine/window/DataFolderLock.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr auto kFramePeriod = std::chrono::duration_cast<Clock::duration>(Duration(Time::kFrame));
constexpr std::chrono::seconds kTimeToDoze{2};
constexpr int kFramesPerDoze = 15;

std::atomic<bool> g_wasSignalled = false;

void CatchQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { g_wasSignalled = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

/// Ticks 60 times a second.
class Pacer {
public:
    explicit Pacer(Window& window) : m_window(window) {}

    void RunUntilQuit()
    {
        Clock::time_point due = Clock::now();
        while (!App().IsQuitRequested() && !g_wasSignalled) {
            if (m_window.HandleEvents()) m_lastStir = Clock::now();
            TickTo(Clock::now());
            if (IsStill()) {
                // What was freed while things happened is given back once they stop, when the time that it takes
                // is nobody's loss. On this thread: work in the background would wake the game again.
                if (!std::exchange(m_isDozing, true)) malloc_trim(0);
                Doze();
                continue;
            }
            m_isDozing = false;
            // A late frame is not made up for: that would only be a stutter the other way.
            due = std::max(due + kFramePeriod, Clock::now());
            std::this_thread::sleep_until(due);
        }
    }

private:
    bool IsStill() const { return m_lastTick - m_lastStir > kTimeToDoze; }

    void TickTo(Clock::time_point time)
    {
        const int64_t framesDrawn = Renderer::S().FramesDrawn();
        App().Tick(Duration(time - std::exchange(m_lastTick, time)).count());
        if (App().IsBusy() || Renderer::S().FramesDrawn() != framesDrawn) m_lastStir = time;
    }

    /// Waking up costs more than a frame in which nothing happens, so those are slept through and ticked in batches.
    void Doze()
    {
        m_window.WaitForEvents(std::chrono::ceil<std::chrono::milliseconds>(kFramesPerDoze * kFramePeriod));
        for (int frame = 1; frame < kFramesPerDoze && IsStill() && m_lastTick + kFramePeriod < Clock::now(); ++frame)
            TickTo(m_lastTick + kFramePeriod);
    }

    Window& m_window;
    Clock::time_point m_lastTick = Clock::now();
    /// When there was last an event, a change to be seen or work in the background.
    Clock::time_point m_lastStir = m_lastTick;
    bool m_isDozing = false;
};

/// The X server's own box does not wrap its text, and cuts off a line wider than the screen. A word longer than a line,
/// such as a path, keeps its own.
std::string WrappedForBox(std::string_view text)
{
    constexpr size_t kWidest = 60;
    std::string wrapped;
    for (const std::string& line : Split(text, '\n')) {
        if (!wrapped.empty()) wrapped += '\n';
        size_t width = 0;
        for (const std::string& word : SplitNonEmpty(line, ' ')) {
            if (width > 0 && width + 1 + word.size() > kWidest) {
                wrapped += '\n';
                width = 0;
            } else if (width > 0) {
                wrapped += ' ';
                ++width;
            }
            wrapped += word;
            width += word.size();
        }
    }
    return wrapped;
}

/// On standard error for a terminal, and in a box for a player who started the game from the desktop's menu and would
/// otherwise see nothing. With no display the box quietly fails. The player reads our own errors' words without
/// their kind, which names our code. While the box waits, a signal to quit ends the game as it would any program.
void Refuse(const std::exception& exception)
{
    const auto* error = dynamic_cast<const Error*>(&exception);
    const std::string reason(error ? error->Text() : exception.what());
    fmt::print(stderr, "pellamor: {}\n", reason);
    std::fflush(stderr);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pellamor", WrappedForBox(reason).c_str(), nullptr);
}

void Run(const CommandLine& commandLine, void (*boot)())
{
    CatchQuitSignals();
    const DataFolderLock lock(commandLine.Options().dataFolder);
    Fonts::RequireFamilies();
    Window window(commandLine.Options().size);
    if (!commandLine.HasSize()) window.FitDesktop();

    Application application(commandLine.Options());
    commandLine.LoadSettings();
    Renderer::S().SetDisplay(window);
    boot();
    if (const Ref<Texture> icon = Resources::Load<Texture>("app_icon")) window.SetIcon(icon->Pixels());
    window.Show();
    Pacer(window).RunUntilQuit();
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
        Refuse(exception);
        return EXIT_FAILURE;
    }
}

} // namespace Engine
