/*
 * Checks what an install leaves behind by running the real tools, such as cmake, cpack, dpkg-deb
 * and man, and reading their output and files. The tests cover an install under ~/.local and its
 * removal, a build folder without a game, the counts in the descriptions, and a Debian layout with
 * its two packages. The installs under ~/.local and in the Debian layout share ExpectDesktopFiles,
 * and the last test hands its build folder on to ExpectPackages. The helpers above the tests turn
 * files and listings into values that compare directly.
 */
#include "engine/core/ChildProcess.h"
#include "engine/storage/Files.h"
#include "support/Folders.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>

using Engine::Files;
using testing::HasSubstr;
using Testing::OutputOf;

namespace {

namespace fs = std::filesystem;

constexpr auto kIconSizes = std::to_array({16, 24, 32, 48, 64, 128, 256, 512});

/// Every file that an install could touch, by when it last changed. CMake's own list of what it installed aside.
std::map<std::string, fs::file_time_type> FilesOfTheBuild()
{
    // Two of these maps differ if a file was added, removed or rewritten between them, so one
    // comparison covers all three.
    std::map<std::string, fs::file_time_type> files;
    const fs::path build = Testing::BinaryFolder();
    const auto note = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("install_manifest"))
            files[entry.path()] = entry.last_write_time();
    };
    // The build folder itself is read one level deep and desktop in full. Both must exist, as the
    // iterators throw on a missing folder.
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
    // A PNG has an 8-byte signature, whose letters start at index 1, then the length and type of
    // its first chunk, then the width at 16 and the height at 20, which makes 24 bytes. A missing
    // or short file gives 0 by 0, which matches no icon size.
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    const auto word = [&](size_t at) {
        int value = 0;
        // The bytes come highest first: 0, 0, 1, 0 make 256. Without the cast, the byte 0x80 of a
        // width of 128 could count as -128 where char is signed.
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {word(16), word(20)};
}

/// The README's command that removes an install under ~/.local, with the lines that it goes on over.
std::string RemovalOfTheReadme()
{
    std::istringstream lines(Files::Read(Testing::SourceFolder() + "/README.md").value_or(""));
    std::string command;
    for (std::string line; std::getline(lines, line);) {
        // Lines are skipped until the command begins. After that each is taken, up to and
        // including the first that does not end in a backslash.
        if (command.empty() && !line.starts_with("    (cd ~/.local && rm ")) continue;
        // The backslashes and line ends stay in, so bash joins the lines as it would after a paste
        // from the README. If no line matches, the result is empty, and the caller checks for
        // that.
        command += line + '\n';
        if (!line.ends_with('\\')) break;
    }
    return command;
}

/// The recipes in the library's list, each of which begins with its id.
int RecipesOfTheLibrary()
{
    std::istringstream lines(Files::Read(Testing::SourceFolder() + "/assets/pictures/library.txt").value_or(""));
    int count = 0;
    // A line adds 1 if it starts with a digit and 0 otherwise, so blank lines and those that start
    // with # do not count.
    for (std::string line; std::getline(lines, line);)
        count += !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
    return count;
}

/// What the desktop reads: the entry, the metainfo, the icons and the manual, each valid by the desktop's own tools.
void ExpectDesktopFiles(const std::string& share)
{
    const std::string entry = share + "/applications/pellamor.desktop";
    const std::string text = Files::Read(entry).value_or("");
    // The line ends on both sides pin the whole line: an Exec with an argument after the name
    // would not match.
    EXPECT_THAT(text, HasSubstr("\nExec=pellamor\n"));
    EXPECT_THAT(text, HasSubstr("\nStartupNotify=true\n"));
    for (const char* line : {"GenericName[de]=Malen nach Zahlen", "Comment[ja]=数字をタップして線画に色を塗ろう",
             "Keywords[ru]=раскраска;", "Name[zh_TW]=Pellamor"})
        EXPECT_THAT(text, HasSubstr(line));
    // The validator prints nothing about a file that it has no complaint about.
    EXPECT_EQ(OutputOf({"desktop-file-validate", entry}), "");

    const std::string metainfo = share + "/metainfo/example.pellamor.Pellamor.metainfo.xml";
    EXPECT_THAT(Files::Read(metainfo).value_or(""), HasSubstr("<summary xml:lang=\"fr\">Coloriez des dessins"));
    // The output is not looked at, so a failed command is what counts here. Without --no-net the
    // result could depend on the network.
    OutputOf({"appstreamcli", "validate", "--no-net", metainfo});

    EXPECT_TRUE(Files::Exists(share + "/icons/hicolor/scalable/apps/pellamor.svg"));
    for (const int size : kIconSizes) {
        const std::string icon = fmt::format("{}/icons/hicolor/{}x{}/apps/pellamor.png", share, size, size);
        EXPECT_EQ(SizeOfPng(icon), std::pair(size, size)) << icon;
    }
    // The fixed width keeps the page's line breaks independent of the terminal that the test runs
    // in.
    EXPECT_THAT(OutputOf({"env", "MANWIDTH=80", "man", "-l", share + "/man/man6/pellamor.6.gz"}),
        testing::AllOf(HasSubstr("--content-dir"), HasSubstr("XDG_CONFIG_HOME"), HasSubstr("FONTCONFIG_FILE"),
            HasSubstr("journalctl")));
}

/// The paths in a Debian package, each with the time that it gives them.
std::map<std::string, std::string> ContentsOfPackage(const std::string& package)
{
    std::map<std::string, std::string> contents;
    // The times are listed in UTC, as the commit's time is in ExpectPackages, so the two compare
    // as text.
    std::istringstream lines(OutputOf({"env", "TZ=UTC", "dpkg-deb", "--contents", package}));
    std::string mode, owner, size, day, time, path;
    // A line of the listing is read as six fields parted by blanks, so a path with a space in it
    // would throw the reading out of step.
    while (lines >> mode >> owner >> size >> day >> time >> path)
        contents[path] = day + " " + time;
    return contents;
}

/// Checks the two packages that the build packs, which must come out the same at every packing of one tree, with every
/// time in them the last commit's.
void ExpectPackages(const std::string& build, const std::string& version)
{
    // The output ends in a line break. It is cut off for the file's name, as in
    // pellamor_1.2-1_amd64.deb, and kept for the comparison with the package's own field below.
    const std::string architecture = OutputOf({"dpkg", "--print-architecture"});
    const std::string game =
        fmt::format("pellamor_{}-1_{}.deb", version, architecture.substr(0, architecture.find('\n')));
    const std::string data = fmt::format("pellamor-data_{}-1_all.deb", version);
    const Testing::TemporaryFolder first, second;
    for (const Testing::TemporaryFolder* folder : {&first, &second}) {
        // SOURCE_DATE_EPOCH is removed from the environment, so that the times must come from the
        // build's configuration and not from the shell that runs the test.
        OutputOf({"env", "-u", "SOURCE_DATE_EPOCH", "cpack", "-G", "DEB", "--config", build + "/CPackConfig.cmake",
            "-B", folder->Path()});
        std::vector<std::string> made;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder->Path()))
            if (entry.path().extension() == ".deb") made.push_back(entry.path().filename());
        // A folder is listed in no particular order. Sorted, pellamor-data comes before pellamor_,
        // because a hyphen precedes an underscore in ASCII, hence data before game in the expected
        // list.
        std::ranges::sort(made);
        ASSERT_EQ(made, (std::vector{data, game}));
    }
    // cmp fails at the first difference between two files, and OutputOf is counted on to throw
    // when its command fails.
    for (const std::string& package : {game, data})
        EXPECT_NO_THROW(OutputOf({"cmp", first / package, second / package})) << package;

    // The value comes back with its line break, so an empty field reads as a lone line break.
    const auto field = [&](const std::string& package, const char* name) {
        return OutputOf({"dpkg-deb", "--field", first / package, name});
    };
    EXPECT_EQ(field(game, "Architecture"), architecture);
    // The game asks for the data package of exactly its own version, so the two cannot be mixed
    // across releases.
    EXPECT_THAT(field(game, "Depends"), testing::StartsWith(fmt::format("pellamor-data (= {}-1), fonts-", version)));
    EXPECT_EQ(field(data, "Architecture"), "all\n");
    EXPECT_EQ(field(data, "Depends"), "\n");
    EXPECT_EQ(field(data, "Section"), "games\n");
    EXPECT_THAT(field(data, "Description"), HasSubstr("(pictures)"));

    // Written to the minute and in the same form as the package listing. Git ends its output with
    // a line break, which is why one is added to each time below.
    const std::string committed = OutputOf({"env", "TZ=UTC", "git", "-C", Testing::SourceFolder(), "log", "-1",
        "--format=%cd", "--date=format-local:%Y-%m-%d %H:%M"});
    // The first folder's packages stand for both, as cmp has compared them with the second's.
    const auto ofGame = ContentsOfPackage(first / game);
    const auto ofData = ContentsOfPackage(first / data);
    for (const auto* contents : {&ofGame, &ofData})
        for (const auto& [path, time] : *contents)
            EXPECT_EQ(time + "\n", committed) << path;
    EXPECT_TRUE(ofGame.contains("./usr/games/pellamor"));
    EXPECT_TRUE(ofGame.contains("./usr/share/doc/pellamor/copyright"));
    EXPECT_TRUE(
        ofData.contains("./usr/share/games/pellamor/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt"));
    EXPECT_TRUE(ofData.contains("./usr/share/doc/pellamor-data/copyright"));
    EXPECT_TRUE(ofData.contains("./usr/share/lintian/overrides/pellamor-data"));
    // The split must hold both ways: no content in the game's package, and no program or desktop
    // entry in the data's.
    for (const auto& [path, time] : ofGame)
        EXPECT_FALSE(path.starts_with("./usr/share/games/")) << path;
    for (const auto& [path, time] : ofData)
        EXPECT_FALSE(path.starts_with("./usr/games/") || path.starts_with("./usr/share/applications/")) << path;
}

TEST(InstallTest, TheInstalledGameFindsItsContentAndWritesNothingIntoTheBuild)
{
    // Under ~/.local, share/pellamor is the player's data folder.
    const Testing::TemporaryFolder home;
    const std::string prefix = home / ".local";
    const std::string progress = prefix + "/share/pellamor/preferences.json";
    fs::create_directories(fs::path(progress).parent_path());
    // The progress is there before the install, so that the removal at the end has something of
    // the player's to spare.
    Files::Write(progress, "{}");

    // Taken before the install, since --strip must work on the installed copy and leave the built
    // game as it was.
    const auto before = FilesOfTheBuild();
    OutputOf({"cmake", "--install", Testing::BinaryFolder(), "--prefix", prefix, "--strip"});
    EXPECT_EQ(FilesOfTheBuild(), before);

    const std::string game = prefix + "/bin/pellamor";
    EXPECT_THAT(OutputOf({game, "--version"}), testing::MatchesRegex("pellamor [0-9.]+\n"));
    // The help names the content folder that the game found, which must be the installed one and
    // not that of the build.
    EXPECT_THAT(OutputOf({game, "--help"}), HasSubstr(prefix + "/share/pellamor-content"));
    EXPECT_TRUE(Files::Exists(
        prefix + "/share/pellamor-content/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt"));
    // These belong to the Debian packages, and the layout for ~/.local goes without them.
    EXPECT_FALSE(fs::exists(prefix + "/share/lintian"));
    EXPECT_FALSE(fs::exists(prefix + "/share/doc/pellamor-data"));
    ExpectDesktopFiles(prefix + "/share");

    // The README's way to remove it takes every file that the install put there, and leaves the progress.
    const std::string removal = RemovalOfTheReadme();
    // Stops the test before bash is given a command that is empty or not the one meant.
    ASSERT_THAT(removal, HasSubstr("rm "));
    // HOME points at the temporary folder, so the command's ~/.local is the one made here. Without
    // it the removal would run on the real home of whoever runs the tests.
    OutputOf({"env", "HOME=" + home.Path(), "bash", "-c", removal});
    std::vector<std::string> left;
    // Folders may remain and are passed over. Of the files, the progress must be the only one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_directory()) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector{progress});
}

TEST(InstallTest, AnInstallOfAGameNotYetBuiltCopiesNothing)
{
    // Configured and never built, as a newcomer's tree is when a build stopped short.
    const std::string build = Testing::SourceFolder() + "/build/install-unbuilt";
    OutputOf({"cmake", "-S", Testing::SourceFolder(), "-B", build, "-G", "Ninja", "--log-level=WARNING",
        "-DCMAKE_BUILD_TYPE=Release", "-DPELLAMOR_TESTS=OFF"});
    // The build folder lies in the source tree and outlives the test, so a game built there by
    // hand would make the rest meaningless.
    ASSERT_FALSE(fs::exists(build + "/pellamor"));

    const Testing::TemporaryFolder prefix;
    // Started directly instead of through OutputOf, because here the command is meant to fail and
    // its message is wanted.
    std::optional<Engine::ChildProcess> install = Engine::ChildProcess::Start(
        {"cmake", "--install", build, "--prefix", prefix.Path()}, Engine::ChildProcess::Streams::Connected);
    ASSERT_TRUE(install);
    EXPECT_NE(install->Wait(), 0);
    // The message has to name the files that are missing and the target that makes the desktop's
    // files.
    EXPECT_THAT(install->Output(),
        testing::AllOf(HasSubstr("Nothing was installed"), HasSubstr(build + "/pellamor\n"),
            HasSubstr("/desktop/pellamor.desktop"), HasSubstr("desktop-files")));
    // The refusal must come before the first file is copied, not halfway through.
    EXPECT_TRUE(fs::is_empty(prefix.Path()));
}

TEST(InstallTest, TheLanguagesAndPicturesAreCountedFromTheirListsOrNotAtAll)
{
    // Sources with one language more, and a recipe and a drawing more, only configured: the packages' description
    // counts them, and so does the metainfo.
    const Testing::TemporaryFolder copy;
    // The additions below are written into this copy, so the real sources stay unchanged.
    for (const char* part : {"CMakeLists.txt", "cmake", "src", "tools", "assets", "docs"})
        fs::copy(Testing::SourceFolder() + "/" + part, copy / part, fs::copy_options::recursive);
    const std::string table = copy / "assets/languages/languages.table";
    // A language takes a row in the table and a file of texts under its name. English serves as
    // the texts, since only the count matters here.
    Files::Write(table, Files::Read(table).value_or("") + "Esperanto | eo | Esperanto\n");
    fs::copy_file(copy / "assets/languages/English.txt", copy / "assets/languages/Esperanto.txt");
    const std::string library = copy / "assets/pictures/library.txt";
    // The added remark starts with # and must not be counted, so this makes one recipe more.
    Files::Write(library,
        Files::Read(library).value_or("") +
            "\n# and one more\n9161  llama_in_the_snow  snow  aurora  3  winter  llama\n");
    fs::create_directories(copy / "assets/pictures/drawings");
    Files::Write(copy / "assets/pictures/drawings/drawings.txt",
        "# name = id drawing style theme categories\n\nmy_kite = 9162 my_kite 1 20 256\n");
    OutputOf({"cmake", "-S", copy.Path(), "-B", copy / "build", "-G", "Ninja", "--log-level=WARNING",
        "-DCMAKE_BUILD_TYPE=Release", "-DPELLAMOR_TESTS=OFF"});
    // This target makes the metainfo without compiling the game.
    OutputOf({"cmake", "--build", copy / "build", "--target", "desktop-files"});
    const std::string speaks = fmt::format("It speaks {} languages,", Testing::LanguageFiles().size() + 1);
    // The 2 are the added recipe and the added drawing: with 40 recipes in the real list, the text
    // must say 42.
    const std::string counted = fmt::format("a library of {},", RecipesOfTheLibrary() + 2);
    const std::string config = Files::Read(copy / "build/CPackConfig.cmake").value_or("");
    for (const char* package : {"GAME", "DATA"}) {
        const size_t description = config.find(fmt::format("CPACK_DEBIAN_{}_DESCRIPTION", package));
        ASSERT_NE(description, config.npos) << package;
        // Cut at the end of this description, so that the text of the other package cannot satisfy
        // the check in its place.
        EXPECT_THAT(config.substr(description, config.find("\")\n", description) - description),
            testing::AllOf(HasSubstr(speaks), HasSubstr(counted)))
            << package;
    }
    EXPECT_THAT(
        Files::Read(copy / "build/desktop/example.pellamor.Pellamor.metainfo.xml").value_or(""), HasSubstr(counted));

    // What is written by hand gives no count, which would go stale with the next language or picture.
    for (const char* document : {"README.md", "docs/pellamor.6"})
        EXPECT_THAT(Files::Read(Testing::SourceFolder() + "/" + document).value_or(""),
            testing::Not(testing::ContainsRegex("([0-9]+ languages|library of [0-9]+)")))
            << document;
}

TEST(InstallTest, ADistributionsLayoutIsStagedUnderDestdirAndPackedAlikeEachTime)
{
    // Configured as Debian lays out its games, beside the other builds so that the compiler's cache serves it.
    const std::string build = Testing::SourceFolder() + "/build/install-layout";
    OutputOf({"cmake", "-S", Testing::SourceFolder(), "-B", build, "-G", "Ninja", "--log-level=WARNING",
        "-DCMAKE_BUILD_TYPE=Release", "-DPELLAMOR_TESTS=OFF", "-DCMAKE_INSTALL_PREFIX=/usr",
        "-DCMAKE_INSTALL_BINDIR=games", "-DCMAKE_INSTALL_DATADIR=share/games",
        "-DPELLAMOR_INSTALL_CONTENTDIR=share/games/pellamor"});
    OutputOf({"cmake", "--build", build, "--target", "pellamor", "desktop-files"});

    const Testing::TemporaryFolder stage;
    // DESTDIR goes in front of the configured prefix, so /usr becomes a folder inside the stage
    // and the system's own is left alone.
    OutputOf({"env", "DESTDIR=" + stage.Path(), "cmake", "--install", build, "--strip"});
    const std::string usr = stage / "usr";
    EXPECT_FALSE(fs::exists(usr + "/bin"));
    // The comma matters: file reports an unstripped program as "not stripped", which contains the
    // bare word too.
    EXPECT_THAT(OutputOf({"file", usr + "/games/pellamor"}), HasSubstr(", stripped"));
    EXPECT_TRUE(fs::is_directory(usr + "/share/games/pellamor/shipped"));
    // With the data folder set to share/games, nothing may land in the place that the default
    // layout uses.
    EXPECT_FALSE(fs::exists(usr + "/share/pellamor"));
    EXPECT_THAT(Files::Read(usr + "/share/doc/pellamor/copyright").value_or(""), HasSubstr("License: Apache-2.0"));
    EXPECT_TRUE(Files::Exists(usr + "/share/doc/pellamor/changelog.Debian.gz"));
    EXPECT_TRUE(Files::Exists(usr + "/share/doc/pellamor-data/copyright"));
    EXPECT_THAT(Files::Read(usr + "/share/lintian/overrides/pellamor").value_or(""),
        HasSubstr("\npellamor: initial-upload-closes-no-bugs\n"));
    ExpectDesktopFiles(usr + "/share");

    // Moved elsewhere, it still finds its content by the folders that it was configured with.
    EXPECT_THAT(OutputOf({usr + "/games/pellamor", "--help"}), HasSubstr(usr + "/share/games/pellamor"));

    const std::string version = OutputOf({usr + "/games/pellamor", "--version"});
    // Cuts the bare version out of the output: "pellamor 1.2" and its line break are 13
    // characters, and from the ninth on, 13 - 10 = 3 of them give 1.2.
    ExpectPackages(build, version.substr(9, version.size() - 10));
}

} // namespace
