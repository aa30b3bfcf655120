/*
 * Starts the sample scene as a program of its own on a virtual display, and judges it by what it
 * prints, what the display shows and how it exits. Sample builds the command line, to which a test
 * may add options or environment variables. ExpectRefusal and ExpectRefusalInBox cover a start
 * that must fail, without and with a box on the screen. Since the program runs beside the test,
 * each step waits for its output or polls the display before the next one.
 */
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/window/DataFolderLock.h"
#include "support/EngineTest.h"
#include "support/SampleScene.h"
#include "support/Screenshot.h"
#include "support/VirtualDisplay.h"

#include <thread>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

class WindowTest : public EngineTest {
protected:
    std::vector<std::string> Sample(const std::vector<std::string>& options = {}, std::string dataFolder = {}) const
    {
        // The command begins with env, so a test can insert further variables right after the
        // first element. Settings and data go into the test's own folder, which keeps the user's
        // files out of it.
        std::vector<std::string> command{"env", "XDG_CONFIG_HOME=" + m_folder.Path(),
            BinaryFolder() + "/tests/sample-scene", "--content-dir", TestContentFolder(), "--data-dir",
            dataFolder.empty() ? m_folder / "window" : dataFolder};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    /// A player is told in plain sentences, without the kind of error that our code names it by, and not beginning
    /// with a file's name.
    static void ExpectPlain(const Program& program)
    {
        EXPECT_THAT(program.Output(), testing::Not(testing::ContainsRegex("pellamor: ([A-Za-z]+: |[^A-Z])")));
    }

    static void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason)
    {
        Program program(command);
        EXPECT_GT(program.Wait(), 0) << reason;
        EXPECT_THAT(program.Output(), HasSubstr(reason));
        ExpectPlain(program);
    }

    /// A player who started it from the menu has no terminal: the same words wait in a box until it is closed, or
    /// until the game is told to quit. The box is narrow enough to read whole: it does not reach the edges of the
    /// display, which is `kBoxDisplay`.
    enum class Closing { ByKey, BySignal };
    static constexpr PixelSize kBoxDisplay{800, 320};
    static void ExpectRefusalInBox(const VirtualDisplay& display, const std::vector<std::string>& command,
        const std::string& reason, Closing closing = Closing::ByKey)
    {
        Program program(display.Command(command));
        // An ASSERT in a helper leaves only the helper, so the calling test goes on with its next
        // case.
        ASSERT_TRUE(program.WaitForOutput(reason)) << program.Output();
        const Color32 black = Color::Hex(0x000000).To32();
        const int middle = kBoxDisplay.width / 2;
        Bitmap shown;
        // The words may be printed before the box is drawn, so this looks again every 50 ms, up to
        // 100 times, until the middle is no longer black.
        for (int attempt = 0; attempt < 100 && (shown = display.Capture()).At(middle, 160) == black; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_NE(shown.At(middle, 160), black) << reason;
        EXPECT_EQ(shown.At(2, 160), black) << reason;
        EXPECT_EQ(shown.At(kBoxDisplay.width - 3, 160), black) << reason;
        // The pointer goes onto the box first, so that a display whose focus follows the pointer
        // sends Return there.
        if (closing == Closing::ByKey) display.Xdotool(fmt::format("mousemove {} 160 key Return", middle));
        // A refusal must end with a failure code even when the box is closed by a signal, unlike a
        // running scene, which ends with 0 when terminated.
        EXPECT_NE(closing == Closing::ByKey ? program.Wait() : program.Terminate(), 0) << reason;
        ExpectPlain(program);
    }
};

TEST_F(WindowTest, ShowsWhatAScreenshotShowsAndTakesTheMouseAndKeys)
{
    // The display is as large as the window, so a capture can be compared with a screenshot pixel
    // by pixel.
    const VirtualDisplay display({640, 1136});
    Program sample(display.Command(Sample({"--size", "640x1136"})));
    ASSERT_TRUE(sample.WaitForOutput("still")) << sample.Output();

    // The same scene is built in this process too, and its screenshot is what the window should
    // show.
    BuildSampleScene([](const std::string&) {});
    Tick();
    const Bitmap expected = Renderer::S().Screenshot();
    const Bitmap shown = display.Capture();
    ASSERT_EQ(shown.size, expected.size);
    int differences = 0;
    // Compares green only and lets a difference of up to 8 pass, which allows for small rounding
    // between the two renderings. Fewer than 50 of the 640 * 1136 pixels may differ by more.
    for (size_t i = 0; i < shown.pixels.size(); ++i)
        differences += std::abs(shown.pixels[i].g - expected.pixels[i].g) > 8;
    EXPECT_LT(differences, 50);
    EXPECT_THAT(shown.At(160, 1036), IsColor(kSampleAccent));

    display.Xdotool("mousemove 320 100 click 1");
    EXPECT_TRUE(sample.WaitForOutput("clicked 1"));
    // Button 5 is a turn of the wheel downwards in X.
    display.Xdotool("mousemove 320 700 click 5");
    EXPECT_TRUE(sample.WaitForOutput("scrolled"));
    display.Xdotool("key Escape");
    EXPECT_TRUE(sample.WaitForOutput("back"));

    EXPECT_EQ(sample.Terminate(), 0);
    EXPECT_THAT(sample.Output(), HasSubstr("quit"));
}

TEST_F(WindowTest, FitsALowDesktopAndIsLetterboxedWhenResized)
{
    const VirtualDisplay display({1000, 568});
    Program sample(display.Command(Sample()));
    ASSERT_TRUE(sample.WaitForOutput("still")) << sample.Output();
    EXPECT_THAT(display.Capture().At(430, 568 - 69), IsColor(kSampleAccent));

    display.Xdotool("search --name ^Pellamor$ windowmove 0 0 windowsize 1000 568");
    // The canvas is now at half its size, between bars of 340 pixels.
    Bitmap shown;
    // The resize takes effect some time after xdotool returns, so this captures until the page's
    // colour shows just inside the left bar, at 341 where the bar ends at 340.
    for (int attempt = 0; attempt < 200; ++attempt) {
        shown = display.Capture();
        if (shown.At(341, 566) == kSamplePage.To32()) break;
    }
    EXPECT_THAT(shown.At(341, 566), IsColor(kSamplePage));
    EXPECT_THAT(shown.At(338, 566), IsColor(Color::Hex(0x1e1a28)));
    // With the bar taken off and the scale undone, the clicks fall on x = (390 - 340) * 2 = 100
    // and (410 - 340) * 2 = 140 of the canvas, and just one of them may count. Escape comes last:
    // once "back" is printed, both clicks have been handled.
    display.Xdotool("mousemove 390 50 click 1 mousemove 410 50 click 1 key Escape");
    ASSERT_TRUE(sample.WaitForOutput("back"));
    EXPECT_TRUE(sample.WaitForOutput("clicked 1"));
    EXPECT_THAT(sample.Output(), testing::Not(HasSubstr("clicked 2")));
}

TEST_F(WindowTest, SaysWhatKeepsItFromRunning)
{
    const VirtualDisplay display(kBoxDisplay);
    Files::Write(m_folder / "settings.json", "{\n  nonsense\n}");
    ExpectRefusalInBox(display, Sample({"--settings", m_folder / "settings.json"}),
        "settings.json, line 2, which is not written as JSON.");
    // The text is valid JSON but holds 2 << 20 characters, 2 MiB, so it is refused for its size.
    Files::Write(m_folder / "settings.json", "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}");
    ExpectRefusalInBox(display, Sample({"--settings", m_folder / "settings.json"}), "that settings could need.");
    ExpectRefusal(Sample({"--size", "640"}), "WIDTHxHEIGHT");
    // The parent of this data folder is a regular file, so the folder cannot be created.
    ExpectRefusal(Sample({}, m_folder / "settings.json/data"), "cannot keep your pictures in");

    std::vector<std::string> withoutDriver = Sample();
    // Points the graphics libraries at drivers that do not exist. The box must still appear, so it
    // cannot depend on OpenGL.
    withoutDriver.insert(withoutDriver.begin() + 1,
        {"SDL_VIDEO_GL_DRIVER=/missing", "SDL_VIDEO_EGL_DRIVER=/missing", "__GLX_VENDOR_LIBRARY_NAME=missing",
            "__EGL_VENDOR_LIBRARY_FILENAMES=/missing", "LIBGL_DRIVERS_PATH=/missing"});
    ExpectRefusalInBox(display, withoutDriver, "OpenGL ES 3, which is not available");

    std::vector<std::string> withoutDisplay = Sample();
    // An option such as -u has to stand before env's assignments, hence the place right after the
    // command's name. With no display there can be no box either, only the printed words.
    withoutDisplay.insert(withoutDisplay.begin() + 1, {"-uSDL_VIDEODRIVER", "DISPLAY=", "WAYLAND_DISPLAY=missing"});
    ExpectRefusal(withoutDisplay, "no display");

    // Locks the folder that Sample uses by default. The lock lasts to the end of the test, so it
    // is taken after the other cases, which use the same folder.
    const DataFolderLock lock(m_folder / "window");
    ExpectRefusalInBox(display, Sample(), "already running", Closing::BySignal);
}

TEST_F(WindowTest, FindsItsFontsWhereverFontconfigKeepsThemAndRefusesWithoutThem)
{
    const VirtualDisplay display({1024, 320});
    // Each call overwrites the same fonts.conf, so a program must have read its fonts before the
    // next call. FONTCONFIG_FILE replaces the system's configuration, which leaves the given
    // folder as the only one.
    const auto withFonts = [&](const std::string& folder) {
        Files::Write(m_folder / "fonts.conf", "<fontconfig><dir>" + folder + "</dir></fontconfig>");
        std::vector<std::string> command = Sample();
        command.insert(command.begin() + 1, "FONTCONFIG_FILE=" + (m_folder / "fonts.conf"));
        return display.Command(command);
    };

    // The box is narrow enough to read whole: it does not reach the edges of the screen.
    Program program(withFonts(m_folder / "no-fonts"));
    ASSERT_TRUE(program.WaitForOutput("Material Icons")) << program.Output();
    const Color32 black = Color::Hex(0x000000).To32();
    Bitmap shown;
    for (int attempt = 0; attempt < 100 && (shown = display.Capture()).At(512, 160) == black; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(shown.At(512, 160), black);
    EXPECT_EQ(shown.At(2, 160), black);
    EXPECT_EQ(shown.At(1021, 160), black);
    display.Xdotool("mousemove 512 160 key Return");
    EXPECT_EQ(program.Wait(), 1);
    // Each package stands on a line of its own, together with the fonts it is needed for.
    for (const char* line : {"\nfonts-quicksand, for \"Quicksand\"\n", "\nfonts-comfortaa, for \"Comfortaa\"\n",
             "\nfonts-noto-cjk, for \"Noto Sans CJK SC\", \"Noto Sans CJK TC\", \"Noto Sans CJK JP\" and \"Noto Sans "
             "CJK KR\"\n",
             "\nfonts-material-design-icons-iconfont, for \"Material Icons\""})
        EXPECT_THAT(program.Output(), HasSubstr(line));
    EXPECT_THAT(program.Output(), testing::Not(HasSubstr("still")));
    ExpectPlain(program);

    // None of the system's folders: only a folder of the player's own, such as ~/.local/share/fonts.
    std::filesystem::create_directories(m_folder / "own");
    // The fonts are reached through a link inside the folder, so the search has to follow links
    // and go below the top level.
    std::filesystem::create_directory_symlink("/usr/share/fonts", m_folder / "own/fonts");
    Program found(withFonts(m_folder / "own"));
    ASSERT_TRUE(found.WaitForOutput("still")) << found.Output();
    EXPECT_EQ(found.Terminate(), 0);
}

} // namespace
