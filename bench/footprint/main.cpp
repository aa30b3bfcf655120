// What the game takes of the machine: processor time when nothing happens, and memory. It needs Xvfb and xdotool.

#include "../Session.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "drive/OpenPicture.h"
#include "drive/Paint.h"
#include "drive/WayHome.h"
#include "engine/assets/Bitmap.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <thread>

using namespace Palwick;
using namespace std::chrono_literals;

namespace {

constexpr auto kSettling = 10s;
constexpr auto kIdling = 20s;
constexpr int kFewPictures = 5;
constexpr int kManyPictures = 50;

/// Fields count from 1, as in the manual of /proc.
double ProcessFact(const std::string& process, const char* file, size_t field)
{
    // The file is one line, split at every space, so the numbering holds only while the program's
    // name, field 2 of stat, contains none. If the process has ended the line is empty, and at()
    // throws for the fields asked for here.
    std::string line;
    std::getline(std::ifstream(fmt::format("/proc/{}/{}", process, file)), line);
    return std::stod(Split(line, ' ').at(field - 1));
}

double ResidentMegabytes(const std::string& process)
{
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes are 100
    // MB.
    return ProcessFact(process, "statm", 2) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessorSeconds(const std::string& process)
{
    // Fields 14 and 15 are the time in user and in kernel mode, in clock ticks. At 100 ticks a
    // second, 250 and 50 make 3 seconds.
    const double ticks = ProcessFact(process, "stat", 14) + ProcessFact(process, "stat", 15);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A program in a window of its own, once it has had time to start.
class Windowed {
public:
    explicit Windowed(std::vector<std::string> arguments)
        : m_program(m_display.Command(Announced(std::move(arguments))))
    {
        std::this_thread::sleep_for(kSettling);
    }

    // The shell prints its process id before the program starts, so the first line is the id
    // whatever the program prints later.
    std::string Process() const { return Split(m_program.Output(), '\n').at(0); }
    const Testing::VirtualDisplay& Display() const { return m_display; }

private:
    static std::vector<std::string> Announced(std::vector<std::string> arguments)
    {
        // exec replaces the shell with the program under the same process id, so the echoed number
        // is the program's own. The last "sh" becomes $0, which leaves the real arguments to "$@".
        arguments.insert(arguments.begin(), {"sh", "-c", "echo $$; exec \"$@\"", "sh"});
        return arguments;
    }

    // Must stay above m_program, whose initializer takes its command from the display. The program
    // is also destroyed first, while its display still exists.
    Testing::VirtualDisplay m_display{Bench::kScreenSize};
    Testing::Program m_program;
};

void MeasureWindows()
{
    // The temporary ends with this statement, so the empty window is gone before the game starts.
    const double empty = ResidentMegabytes(Windowed({Testing::BinaryFolder() + "/bench/empty-window"}).Process());

    const Testing::TemporaryFolder data;
    const Windowed game({Testing::BinaryFolder() + "/pellamor", "--data-dir", data.Path(), "--size", "720x1280"});
    const double before = ProcessorSeconds(game.Process());
    std::this_thread::sleep_for(kIdling);
    // Taking the difference leaves out the cost of starting up. Half a second of processor time
    // over the 20 seconds is a share of 0.025, printed as 2.50 %.
    const double share = (ProcessorSeconds(game.Process()) - before) / kIdling.count();
    fmt::print("Still library: {:.2f} % of a core\n", share * 100);

    // The first picture, its first swatch, and the wheel.
    game.Display().Xdotool("mousemove 190 600 click 1 sleep 5 mousemove 80 1200 click 1 sleep 1");
    // Button 4 is the wheel turned upwards in X, here by eight notches. The sleep lets the game
    // act on them before its memory is read.
    game.Display().Xdotool("mousemove 360 600 click --repeat 8 4 sleep 3");
    const double colouring = ResidentMegabytes(game.Process());
    fmt::print("Colouring: {:.0f} MB, {:.2f} times an empty window's {:.0f} MB\n", colouring, colouring / empty, empty);
}

// Plays in this very process, hence "self" as the process to look up. Memory after a few pictures
// is the baseline, so what the first ones load once does not count as growth: 200 MB then and 210
// MB at the end give +5.0 %.
void MeasureGrowth()
{
    Bench::GameSession session;
    const std::vector<LevelInfoPtr> pictures = LevelManager::S().AllLevelInfos();
    double afterFew = 0;
    for (int finished = 1; finished <= kManyPictures; ++finished) {
        // Counting from 1 skips the first picture of the list, so the library needs at least 51;
        // with fewer, at() throws.
        Drive::OpenPicture(session.driver, pictures.at(finished)->UniqueName());
        Renderer::S().DrawOffScreen();
        Drive::PaintRegions(session.driver, std::nullopt);
        Drive::FindWayHome(session.driver);
        Renderer::S().DrawOffScreen();
        if (finished == kFewPictures) afterFew = ResidentMegabytes("self");
    }
    const double afterMany = ResidentMegabytes("self");
    fmt::print("After {} pictures: {:.0f} MB, {:+.1f} % on the {:.0f} MB after {}\n", kManyPictures, afterMany,
        (afterMany / afterFew - 1) * 100, afterFew, kFewPictures);
}

} // namespace

int main()
try {
    MeasureWindows();
    MeasureGrowth();
} catch (const std::exception& exception) {
    fmt::print(stderr, "pellamor-footprint: {}\n", exception.what());
    return EXIT_FAILURE;
}
