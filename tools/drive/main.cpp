/*
 * Plays a script of commands against the game in simulated time and turns the outcome into an exit
 * code. Run reads the options and opens the script before it starts the engine, then boots the
 * game, runs the script, shuts down and checks the log. Problems travel as exceptions to main,
 * which prints them and returns failure.
 */
#include "app/Game.h"
#include "desktop/Desktop.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/FailingCalls.h"
#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/window/CommandLine.h"
#include "engine/window/DataFolderLock.h"

#include <fstream>
#include <iostream>
#include <limits>

using namespace Engine;

namespace {

uint32_t ParseSeed(const std::string& text)
{
    // Text that is no number becomes -1 and is refused with the negatives. The 64 bits let
    // 4294967296 be seen as too large instead of wrapping to 0.
    const int64_t seed = ParseLong(text).value_or(-1);
    if (seed < 0 || seed > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error("--seed must be a whole number from 0 to 4294967295");
    return static_cast<uint32_t>(seed);
}

void SetDate(const std::string& text)
{
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) throw std::runtime_error("--date must be \"YYYY-MM-DD HH:MM\"");
    Calendar::S().Set(*date);
}

int Run(int argc, char** argv)
{
    std::string date;
    std::string seed = "1";
    std::string scriptName;
    bool allowsStorageErrors = false;
    CommandLine commandLine("pellamor-drive", "Plays Pellamor from a script, with no display and in simulated time.");
    commandLine.AddOption("--date", date, "Where the calendar starts, as \"YYYY-MM-DD HH:MM\"");
    commandLine.AddOption("--seed", seed, "The seed of all that is random; 1 unless it is given");
    commandLine.AddFlag("--allow-storage-errors", allowsStorageErrors,
        "Go on when the game cannot read or write a file, as on a full disk, and let it deal with that");
    commandLine.AddOption("SCRIPT", scriptName, "A file of commands, or - for standard input");
    commandLine.SetFooter(Drive::DescribeCommands());
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    std::ifstream file;
    if (scriptName != "-") file.open(scriptName);
    std::istream& script = scriptName == "-" ? std::cin : file;
    // Some systems open a folder without complaint, and only a first read shows the error. An
    // empty file merely reaches its end, which fail() does not count.
    if (file.is_open()) file.peek();
    if (script.fail()) throw std::runtime_error("cannot read " + scriptName);

    AppOptions options = commandLine.Options();
    options.seed = ParseSeed(seed);
    options.isSimulated = true;
    // Declared before the application, so the folder stays locked until the application is gone,
    // even when an exception ends the run.
    const DataFolderLock lock(options.dataFolder);
    Fonts::RequireFamilies();
    std::optional<Application> application(options);
    commandLine.LoadSettings();
    // Set before the game boots, so that its start already sees this date.
    if (!date.empty()) SetDate(date);

    Drive::Driver driver;
    if (allowsStorageErrors) driver.AllowStorageErrors();
    Native::S().SetPlugin(Drive::WithFailingCalls(Desktop::MakePlugin({.touchesDesktop = false})));
    Palwick::BootGame();
    driver.Tick();
    driver.RunScript(script);
    // Ended by hand before the log is checked, so that whatever the shutdown logs is checked too.
    application.reset();
    driver.CheckLog();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& exception) {
        std::cerr << "pellamor-drive: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}
