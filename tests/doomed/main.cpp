// doomed-player DATA CONTENT SEED FRAMES
//
// Colours pictures until, a random moment after that many frames, the process gets SIGKILL. On the way it prints what
// the player has achieved, a line at every change: "SECONDS PICTURE REGIONS FINISHED". The last line is "SECONDS".

#include "app/Game.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "desktop/Desktop.h"
#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "drive/OpenPicture.h"
#include "drive/Paint.h"
#include "drive/WayHome.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/window/DataFolderLock.h"
#include "play/controller/GameManager.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace Palwick;

namespace {

// The kill comes at a random moment up to 20 milliseconds after the last poll, so it can fall into
// the middle of a frame or of a save.
constexpr int kLongestFuse = 20'000; // microseconds

// Reports the player's progress at every poll and kills the process from a second thread, so that
// the main thread can be struck at any point of its work.
class Witness : public Object {
public:
    Witness(int frames, int fuse) : m_framesLeft(frames), m_fuse(fuse) { App().polling.Add(this, &Witness::Watch); }

private:
    void Watch()
    {
        m_now = Time::Real();
        // With 2 frames, the polls find 2, 1 and 0, and the third lights the fuse. The count then
        // goes below zero, so this happens once.
        if (m_framesLeft-- == 0) std::thread([this] { Kill(); }).detach();

        const LevelInfoPtr picture = GameManager::Exists() ? GameManager::S().ActiveLevelInfo() : nullptr;
        if (!picture) return;
        const std::string state = fmt::format(
            "{} {} {:d}", picture->UniqueName(), picture->SaveData().coloredRegions.Count(), picture->completed);
        // Stores the new state and compares the old one, so a line is printed only after a change.
        if (std::exchange(m_state, state) != state) Say(fmt::format("{} {}", Time::Real(), state));
    }

    void Kill() const
    {
        std::this_thread::sleep_for(std::chrono::microseconds(m_fuse));
        // Holds the output until the process is gone, so the main thread cannot print after the
        // last line. The lock is recursive, so Say can still print here.
        flockfile(stdout);
        Say(fmt::format("{}", m_now.load()));
        std::raise(SIGKILL);
    }

    static void Say(const std::string& line)
    {
        fmt::print("{}\n", line);
        // SIGKILL throws away what is still buffered, so each line has to leave the process at
        // once.
        std::fflush(stdout);
    }

    int m_framesLeft;
    const int m_fuse;
    std::atomic<double> m_now = 0;
    std::string m_state;
};

void ColorSomething(Drive::Driver& driver, Random& random)
{
    std::vector<LevelInfoPtr> pictures = LevelManager::S().AllLevelInfos();
    std::erase_if(pictures, [](const LevelInfoPtr& picture) { return picture->completed; });
    random.Shuffle(pictures);
    // When every picture is finished, at throws, and main ends with a failure.
    LevelInfo& picture = *pictures.at(0);
    Drive::OpenPicture(driver, picture.UniqueName());

    const int left = picture.AllRegionCount() - picture.SaveData().coloredRegions.Count();
    if (left <= 0) Drive::Fail(picture.UniqueName() + " is full, but not finished");
    // Paints 5 to 60 regions, but no more than are left: with 12 left, a draw of 40 gives 12.
    for (int regions = std::min(left, random.Range(5, 60)); regions > 0; --regions) {
        Drive::PaintRegions(driver, 1);
        driver.Tick(random.Range(0, 40));
    }
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 5) throw std::runtime_error("usage: doomed-player DATA CONTENT SEED FRAMES");
    const auto seed = static_cast<uint32_t>(std::stoul(argv[3]));
    // Taken before the application starts to use the folder, and released after it is gone.
    const DataFolderLock lock(argv[1]);
    const Application application({.dataFolder = argv[1], .contentFolder = argv[2], .seed = seed, .isSimulated = true});
    Random random(seed);
    // Comes after the application, since the constructor subscribes to it. The fuse is drawn from
    // the seed, so the same seed gives the same length.
    const Witness witness(std::stoi(argv[4]), random.Range(0, kLongestFuse));

    Drive::Driver driver;
    Desktop::Install({.touchesDesktop = false});
    BootGame();
    // There is no way out of this loop but the kill or an exception.
    for (Drive::WaitForHome(driver);; ColorSomething(driver, random))
        Drive::FindWayHome(driver);
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return EXIT_FAILURE;
}
