/*
 * Runs the plugin with its effects on the desktop switched on, in a folder of the test's own. PATH
 * and HOME point into that folder, so shell scripts take the place of the system's programs. A
 * test plants a script, calls the plugin, and then reads the arguments that the script wrote down
 * beside itself.
 */
#include "desktop/Desktop.h"
#include "engine/storage/Files.h"
#include "platform/bridge/NimJni.h"
#include "platform/bridge/Platform.h"
#include "platform/services/KelVeskShare.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace testing;

/// The plugin as a player has it, in a home and with a PATH that are the test's own.
class RealDesktopTest : public Testing::EngineTest {
protected:
    void OnLaunched() override
    {
        // The environment is changed before the plugin is installed, so it starts with the test's
        // folders.
        SetVariable("PATH", m_folder / "bin");
        SetVariable("HOME", m_folder / "home");
        SetVariable("XDG_CONFIG_HOME", "");
        SetVariable("XDG_VIDEOS_DIR", "");
        Desktop::Install({.touchesDesktop = true});
        Platform::Init();
    }

    ~RealDesktopTest() override
    {
        for (const auto& [name, value] : m_variables)
            setenv(name.c_str(), value.c_str(), 1);
    }

    void SetVariable(const std::string& name, const std::string& value)
    {
        const char* before = std::getenv(name.c_str());
        // The first value is the one to restore, and emplace keeps it if a name is set twice. It
        // is copied before setenv, which may invalidate the pointer. A variable that was not set
        // comes back empty.
        m_variables.emplace(name, before ? before : "");
        setenv(name.c_str(), value.c_str(), 1);
    }

    /// It writes its arguments down, each followed by a bar.
    void AddProgram(const std::string& name, int exitStatus)
    {
        const std::string path = m_folder / ("bin/" + name);
        // The shell repeats the format for each argument, so a and b give "a|b|". The script names
        // its shell by full path and uses no other program, as PATH has none to offer.
        Files::Write(path, fmt::format("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.seen\"\nexit {}\n", exitStatus));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    // The script runs in a process of its own, so its file is polled for. Empty means that nothing
    // was written in time.
    std::string ArgumentsOf(const std::string& name)
    {
        const BackgroundWork pacing;
        std::string seen;
        RunUntil([&] {
            seen = Files::Read(m_folder / ("bin/" + name + ".seen")).value_or("");
            return !seen.empty();
        });
        return seen;
    }

    // No value means that no answer came, which is not equal to false and fails the comparisons
    // below.
    std::optional<bool> ShareResult()
    {
        const BackgroundWork pacing;
        Object listener;
        std::optional<bool> result;
        KelVeskShare::S().eventShareResult.Add(&listener, [&](bool isShared) { result = isShared; });
        KelVeskShare::ShareViaOS("Come & see", "https://pellamor.example/", "");
        RunUntil([&] { return result.has_value(); });
        return result;
    }

    std::map<std::string, std::string> m_variables;
};

TEST_F(RealDesktopTest, ALinkIsOneArgumentAndOnlyForTheWebOrMail)
{
    AddProgram("xdg-open", 0);
    // An option, a path, a local file, another scheme and nothing at all: none may reach the
    // program.
    for (const char* address : {"--help", "/etc/passwd", "file:///etc/passwd", "ssh://host", ""})
        EXPECT_FALSE(Native::S().OpenLink(address)) << address;

    EXPECT_TRUE(Native::S().OpenLink("https://pellamor.example/?a=$(id); b"));
    // The single bar at the end shows one argument, and the text is unchanged, so no shell has
    // expanded or split it.
    EXPECT_EQ(ArgumentsOf("xdg-open"), "https://pellamor.example/?a=$(id); b|");
}

TEST_F(RealDesktopTest, AShareSaysWhetherItWorked)
{
    // There is no program to start yet. The next one starts but exits with 3, and that is a
    // failure too.
    EXPECT_EQ(ShareResult(), false);
    AddProgram("xdg-open", 3);
    EXPECT_EQ(ShareResult(), false);
    AddProgram("xdg-open", 0);
    EXPECT_EQ(ShareResult(), true);
    EXPECT_THAT(ArgumentsOf("xdg-open"), StartsWith("mailto:?body=Come%20%26%20see%0Ahttps"));
    EXPECT_FALSE(App().IsPaused());
}

TEST_F(RealDesktopTest, ANotificationsTextIsNeverAnOption)
{
    AddProgram("notify-send", 0);
    NimJni::SetNotification("--urgent", "", 0, 1);
    // The empty title becomes the app's name. The bare "--" ends the options, so "--urgent" is
    // taken as text.
    EXPECT_EQ(ArgumentsOf("notify-send"), "--app-name=Pellamor|--|Pellamor|--urgent|");
}

TEST_F(RealDesktopTest, TheAlbumIsThePlayersOwnFolders)
{
    // Names a folder for pictures but none for videos, so the video is expected in the usual
    // Videos folder.
    Files::Write(m_folder / "home/.config/user-dirs.dirs", "# Folders\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    Files::Write(m_folder / "a.png", "picture");
    Files::Write(m_folder / "a.mp4", "video");
    KelVeskShare::ShareViaAlbum(m_folder / "a.png");
    KelVeskShare::ShareVideoViaAlbum(m_folder / "a.mp4", "video");
    EXPECT_THAT(Files::List(m_folder / "home/Bilder"), ElementsAre(EndsWith(".png")));
    EXPECT_THAT(Files::List(m_folder / "home/Videos"), ElementsAre(EndsWith(".mp4")));
}

} // namespace
