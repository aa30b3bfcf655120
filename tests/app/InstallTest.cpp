#include "engine/storage/Files.h"
#include "support/Folders.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

using Engine::Files;
using testing::HasSubstr;
using Testing::OutputOf;

namespace {

namespace fs = std::filesystem;

constexpr auto kIconSizes = std::to_array({16, 24, 32, 48, 64, 128, 256, 512});

/// Every file that an install could touch, by when it last changed. CMake's own list of what it installed aside.
std::map<std::string, fs::file_time_type> FilesOfTheBuild()
{
    std::map<std::string, fs::file_time_type> files;
    const fs::path build = Testing::BinaryFolder();
    const auto note = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("install_manifest"))
            files[entry.path()] = entry.last_write_time();
    };
    for (const fs::directory_entry& entry : fs::directory_iterator(build))
        note(entry);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "desktop"))
        note(entry);
    return files;
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> SizeOfPng(const std::string& path)
{
    const std::string bytes = Files::Read(path).value_or("");
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    const auto word = [&](size_t at) {
        int value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {word(16), word(20)};
}

/// What the desktop reads: the entry, the metainfo, the icons and the manual, each valid by the desktop's own tools.
void ExpectDesktopFiles(const std::string& share)
{
    const std::string entry = share + "/applications/pellamor.desktop";
    const std::string text = Files::Read(entry).value_or("");
    EXPECT_THAT(text, HasSubstr("\nExec=pellamor\n"));
    EXPECT_THAT(text, HasSubstr("\nStartupNotify=true\n"));
    for (const char* line : {"GenericName[de]=Malen nach Zahlen", "Comment[ja]=数字をタップして線画に色を塗ろう",
             "Keywords[ru]=раскраска;", "Name[zh_TW]=Pellamor"})
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_EQ(OutputOf({"desktop-file-validate", entry}), "");

    const std::string metainfo = share + "/metainfo/example.pellamor.Pellamor.metainfo.xml";
    EXPECT_THAT(Files::Read(metainfo).value_or(""), HasSubstr("<summary xml:lang=\"fr\">Coloriez des dessins"));
    OutputOf({"appstreamcli", "validate", "--no-net", metainfo});

    EXPECT_TRUE(Files::Exists(share + "/icons/hicolor/scalable/apps/pellamor.svg"));
    for (const int size : kIconSizes) {
        const std::string icon = fmt::format("{}/icons/hicolor/{}x{}/apps/pellamor.png", share, size, size);
        EXPECT_EQ(SizeOfPng(icon), std::pair(size, size)) << icon;
    }
    EXPECT_THAT(OutputOf({"env", "MANWIDTH=80", "man", "-l", share + "/man/man6/pellamor.6.gz"}),
        testing::AllOf(HasSubstr("--content-dir"), HasSubstr("XDG_CONFIG_HOME"), HasSubstr("FONTCONFIG_FILE")));
}

TEST(InstallTest, TheInstalledGameFindsItsContentAndWritesNothingIntoTheBuild)
{
    const Testing::TemporaryFolder prefix;
    const auto before = FilesOfTheBuild();
    OutputOf({"cmake", "--install", Testing::BinaryFolder(), "--prefix", prefix.Path(), "--strip"});
    EXPECT_EQ(FilesOfTheBuild(), before);

    const std::string game = prefix / "bin/pellamor";
    EXPECT_THAT(OutputOf({game, "--version"}), testing::MatchesRegex("pellamor [0-9.]+\n"));
    EXPECT_THAT(OutputOf({game, "--help"}), HasSubstr(prefix / "share/pellamor"));
    EXPECT_TRUE(
        Files::Exists(prefix / "share/pellamor/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt"));
    EXPECT_FALSE(fs::exists(prefix / "share/lintian"));
    ExpectDesktopFiles(prefix / "share");
}

TEST(InstallTest, ADistributionsLayoutIsFollowedAndStagedUnderDestdir)
{
    // Configured as Debian lays out its games, beside the other builds so that the compiler's cache serves it.
    const std::string build = Testing::SourceFolder() + "/build/install-layout";
    OutputOf({"cmake", "-S", Testing::SourceFolder(), "-B", build, "-G", "Ninja", "--log-level=WARNING",
        "-DCMAKE_BUILD_TYPE=Release", "-DPELLAMOR_TESTS=OFF", "-DCMAKE_INSTALL_PREFIX=/usr",
        "-DCMAKE_INSTALL_BINDIR=games", "-DCMAKE_INSTALL_DATADIR=share/games"});
    OutputOf({"cmake", "--build", build, "--target", "pellamor", "desktop-files"});

    const Testing::TemporaryFolder stage;
    OutputOf({"env", "DESTDIR=" + stage.Path(), "cmake", "--install", build, "--strip"});
    const std::string usr = stage / "usr";
    EXPECT_FALSE(fs::exists(usr + "/bin"));
    EXPECT_THAT(OutputOf({"file", usr + "/games/pellamor"}), HasSubstr(", stripped"));
    EXPECT_TRUE(fs::is_directory(usr + "/share/games/pellamor/shipped"));
    EXPECT_FALSE(fs::exists(usr + "/share/pellamor"));
    EXPECT_THAT(Files::Read(usr + "/share/doc/pellamor/copyright").value_or(""), HasSubstr("License: Apache-2.0"));
    EXPECT_TRUE(Files::Exists(usr + "/share/doc/pellamor/changelog.Debian.gz"));
    EXPECT_THAT(Files::Read(usr + "/share/lintian/overrides/pellamor").value_or(""),
        HasSubstr("\npellamor: initial-upload-closes-no-bugs\n"));
    ExpectDesktopFiles(usr + "/share");

    // Moved elsewhere, it still finds its content by the folders that it was configured with.
    EXPECT_THAT(OutputOf({usr + "/games/pellamor", "--help"}), HasSubstr(usr + "/share/games/pellamor"));
}

} // namespace
