/*
 * Drives the real program in an X window and the simulated game side by side, sending both the
 * same clicks and wheel turns. The simulated game is the guide: positions are read from it, and
 * its screenshot is what the window must come to resemble. Each step therefore waits for
 * WindowCatchesUp before the next click, as the two run on different clocks. At the end the guide
 * is launched on the window's data folder to read what the real program saved.
 */
#include "drive/Sight.h"
#include "engine/core/ChildProcess.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "support/ColouringTest.h"
#include "support/Screenshot.h"
#include "support/WebServer.h"

#include <fmt/format.h>

#include <thread>

namespace Palwick {
namespace {

using namespace std::chrono_literals;

constexpr PixelSize kSize{640, 1136};

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Tested before the deadline is looked at, so the condition is tried at least once. The time
    // is real, not the simulated game's.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

Bitmap ReadImage(const std::string& path)
{
    return Bitmap::Decode(Files::Read(path).value()).value();
}

/// The mouse knows only whole pixels, and a zoom would magnify any difference between the two games' pointers.
Vec2 MiddleOfPixel(Vec2 position)
{
    return {std::floor(position.x) + 0.5f, std::floor(position.y) + 0.5f};
}

/// An edge may fall a pixel off.
bool HasNear(const Bitmap& image, int x, int y, Color32 p)
{
    // Walks the 3 by 3 block around the point, from (-1, -1) at i = 0 to (1, 1) at i = 8, so
    // callers must stay one pixel inside the image.
    for (int i = 0; i < 9; ++i) {
        const Color32 q = image.At(x + i % 3 - 1, y + i / 3 - 1);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 24) return true;
    }
    return false;
}

/// Leaves room for a button that is in the middle of an animation, or that only some players get.
bool LookAlike(const Bitmap& a, const Bitmap& b)
{
    if (a.size != b.size) return false;
    size_t differing = 0;
    for (int y = 1; y + 1 < a.size.height; ++y) {
        for (int x = 1; x + 1 < a.size.width; ++x)
            if (!HasNear(b, x, y, a.At(x, y))) ++differing;
    }
    // Up to a fiftieth may differ: at 640 by 1136 that means fewer than 14540 pixels.
    return differing < a.pixels.size() / 50;
}

/// Plays the real program under a virtual X server, and the simulated game beside it as a guide: that tells where to
/// click, and what the window must come to show.
class RealWindowTest : public Testing::ColouringTest {
protected:
    void TearDown() override
    {
        // The game goes first, since it needs the server's display until it has quit.
        for (std::optional<ChildProcess>* process : {&m_game, &m_server}) {
            if (!*process) continue;
            (*process)->Terminate();
            (*process)->Wait();
        }
        ColouringTest::TearDown();
    }

    void StartWindow()
    {
        // exec puts Xvfb in the shell's place, so that Terminate reaches the server itself. Xvfb
        // picks a free display and writes its number to the output, and the line's end tells that
        // it is complete: "7" and a newline give ":7".
        m_server =
            ChildProcess::Start({"sh", "-c", fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x24 2>/dev/null", m_size)},
                ChildProcess::Streams::Connected);
        ASSERT_TRUE(m_server && Eventually([&] { return m_server->Output().ends_with('\n'); }));
        m_display = fmt::format(":{}", std::stoi(m_server->Output()));
        Files::Write(m_folder / "settings.json", "{}");
        m_game = ChildProcess::Start(
            {"env", "DISPLAY=" + m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8",
                Testing::BinaryFolder() + "/pellamor", "--data-dir", m_windowData, "--settings",
                m_folder / "settings.json", "--content-dir", m_options.contentFolder, "--size", m_size},
            ChildProcess::Streams::Connected);
        ASSERT_TRUE(m_game);
    }

    void Mouse(Vec2 position, int button, int times = 1) const
    {
        // The scene counts y from the bottom and X from the top, so y = 0 becomes 1135. Fractions
        // are cut off, which leaves whole pixels.
        Testing::OutputOf(
            {"env", "DISPLAY=" + m_display, "xdotool", "mousemove", std::to_string(static_cast<int>(position.x)),
                std::to_string(kSize.height - 1 - static_cast<int>(position.y)), "click", "--repeat",
                std::to_string(times), std::to_string(button)});
    }

    void Click(Vec2 position)
    {
        Driver().Tap(position);
        Mouse(position, 1);
    }

    void Click(std::string_view path) { Click(Drive::FindVisible(path).value().shown.Center()); }

    void TurnWheel(Vec2 position, int notches)
    {
        Input::S().TurnWheel(MiddleOfPixel(position), static_cast<float>(notches));
        // Button 4 is the wheel turned up in X, one click for each notch.
        Mouse(position, 4, notches);
    }

    bool WindowCatchesUp()
    {
        // Lets the guide come to rest first, as its picture is taken once and the window is then
        // measured against it.
        RunFor(2);
        Testing::SaveScreenshot(m_folder / "expected.png");
        const Bitmap expected = ReadImage(m_folder / "expected.png");
        const auto matches = [&] {
            Testing::OutputOf({"ffmpeg", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size", m_size, "-i",
                m_display, "-frames:v", "1", m_folder / "window.png"});
            return LookAlike(expected, ReadImage(m_folder / "window.png"));
        };
        // Twice, since a fade that is nearly over looks finished and still swallows clicks.
        return Eventually(matches) && Eventually(matches);
    }

    const std::string m_size = fmt::format("{}x{}", kSize.width, kSize.height);
    const std::string m_windowData = m_folder / "window";
    std::string m_display;
    std::optional<ChildProcess> m_server;
    std::optional<ChildProcess> m_game;
};

TEST_F(RealWindowTest, TheMouseOpensZoomsAndColoursAndASignalQuitsInGoodOrder)
{
    // An ASSERT inside StartWindow leaves that method alone, so the test has to stop itself.
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Play("home");
    ASSERT_TRUE(WindowCatchesUp()) << m_game->Output();
    Click("LevelListItem");
    ASSERT_TRUE(WindowCatchesUp());
    Click("Color1");
    ASSERT_TRUE(WindowCatchesUp());
    TurnWheel(NumberOf(0), 4);
    ASSERT_TRUE(WindowCatchesUp());
    ASSERT_TRUE(Sees("ButtonResetZoom"));
    // Asked for again because the zoom has moved the number on screen.
    Click(NumberOf(0));
    ASSERT_TRUE(WindowCatchesUp());

    m_game->Terminate();
    // Zero means that the program handled the signal and left by its normal way, rather than being
    // killed by it.
    EXPECT_EQ(m_game->Wait(), 0) << m_game->Output();
    Quit();
    // The real program has ended by now, so the guide can take over its data; the one region
    // counted below was coloured by the mouse.
    m_options.dataFolder = m_windowData;
    Launch();
    Play("home");
    EXPECT_EQ(ColoredCount("plain"), 1);
}

} // namespace
} // namespace Palwick
