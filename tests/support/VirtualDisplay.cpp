/*
 * Runs an X server for a test, starts programs on it, sends it input and takes pictures of it.
 * `Program` owns a child process and ends it in its destructor, and the server is one of these.
 * Its shell replaces itself with Xvfb through `exec`, so ending the child ends the server and not
 * just a shell.
 */
#include "support/VirtualDisplay.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace Testing {

namespace {

ChildProcess Start(const std::vector<std::string>& arguments)
{
    std::string error;
    std::optional<ChildProcess> process = ChildProcess::Start(arguments, ChildProcess::Streams::Connected, &error);
    // Throwing here means that a `Program` that exists has a process that was started.
    if (!process) throw std::runtime_error(fmt::format("cannot start {}: {}", arguments.at(0), error));
    return std::move(*process);
}

void RunToEnd(const std::vector<std::string>& arguments)
{
    Program program(arguments);
    if (program.Wait() != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(arguments, " "), program.Output()));
}

} // namespace

Program::Program(const std::vector<std::string>& arguments) : m_process(Start(arguments)) {}

Program::~Program()
{
    Terminate();
}

bool Program::WaitForOutput(std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    for (;; std::this_thread::sleep_for(10ms)) {
        // Checked before the output is read. The other way round, text printed just before the
        // program ended could be missed.
        const bool isOver = m_process.Poll() || std::chrono::steady_clock::now() > deadline;
        if (Output().find(text) != std::string::npos) return true;
        if (isOver) return false;
    }
}

int Program::Terminate()
{
    // A program that has already ended is not signalled, and `Wait` gives the status it ended
    // with.
    if (!m_process.Poll()) m_process.Terminate();
    return Wait();
}

// The server picks a free number and prints it once it is ready; its other output would get in the way.
VirtualDisplay::VirtualDisplay(PixelSize size)
    : m_server({"sh", "-c",
          fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null", size.width, size.height)})
{
    if (!m_server.WaitForOutput("\n")) throw std::runtime_error("Xvfb did not start");
    // The line break shows that the number is complete. An output of "5" and a line break makes
    // the name ":5".
    m_name = fmt::format(":{}", Trim(m_server.Output()));
}

std::vector<std::string> VirtualDisplay::Command(std::vector<std::string> arguments) const
{
    // `env` sets these for the one command, so the test's own environment stays as it is.
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + m_name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    return arguments;
}

void VirtualDisplay::Xdotool(std::string_view commands) const
{
    // Split at spaces with no shell in between, so quotes do not hold an argument together.
    RunToEnd(Command(SplitNonEmpty(fmt::format("xdotool {}", commands), ' ')));
}

Bitmap VirtualDisplay::Capture() const
{
    const std::string path = m_folder / "display.png";
    // `-y` lets each capture overwrite the one before without a question, and the mouse pointer is
    // left out of the picture.
    RunToEnd({"ffmpeg", "-y", "-f", "x11grab", "-draw_mouse", "0", "-i", m_name, "-frames:v", "1", path});
    return Bitmap::Decode(Files::Read(path).value()).value();
}

} // namespace Testing
