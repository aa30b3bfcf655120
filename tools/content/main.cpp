/*
 * Runs the content tool's command line, with one subcommand for each job. Each Add function binds
 * its flags to fields of one shared Options and registers a callback that does the work. CLI11
 * fills in the fields and then runs the chosen callback, all within the parse in `main`. The
 * Options must therefore outlive the parse, and a failure in the work surfaces there as an
 * exception.
 */
#include "pipeline/ContentBuilder.h"
#include "pipeline/SinglePicture.h"
#include "pipeline/StrayReport.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

using namespace ContentTool;

namespace {

const Path kSourceTree = PELLAMOR_SOURCE_DIR;

// The values here are the defaults that stand when neither a flag nor an environment variable sets
// them. One field can serve several commands under different flags.
struct Options {
    BuildSettings settings{.assets = kSourceTree / "assets",
        .motifs = kSourceTree / "node_modules/@iconify-json/noto/icons.json",
        .cache = kSourceTree / "build/bake-cache",
        .jobs = static_cast<int>(std::thread::hardware_concurrency())};
    // Only `build` and `strays` fall back on this; `bake` and `sheet` require `--out`, so they
    // cannot write into the built content by accident.
    Path out = kSourceTree / "build/content";
    Path testOut;
    Path drawing;
    std::string colouring = "plain";
    std::vector<std::string> names;
};

// Shared by the commands that construct a ContentBuilder. Where a variable is named, a flag on the
// command line wins over it, and it wins over the default.
void AddSourceOptions(CLI::App& command, BuildSettings& settings)
{
    command.add_option("--assets", settings.assets, "The folder of sources")->check(CLI::ExistingDirectory);
    command.add_option("--motifs", settings.motifs, "The motif set's icons.json")->envname("PELLAMOR_MOTIFS");
    command.add_option("--cache", settings.cache, "Where baked work is kept")->envname("PELLAMOR_BAKE_CACHE");
    command.add_option("-j,--jobs", settings.jobs, "How many threads to use")->check(CLI::Range(1, 256));
    command.add_flag("--no-bake", settings.noBake, "Leave out mirror pictures that are not in the cache")
        ->envname("PELLAMOR_NO_BAKE");
}

void AddBuildCommand(CLI::App& program, Options& options)
{
    CLI::App& command = *program.add_subcommand("build", "Build the shipped bundles and the mirror");
    command.add_option("--out", options.out, "The content folder");
    command.add_option("--test-out", options.testOut, "A second content folder, with the tests' small pictures");
    AddSourceOptions(command, options.settings);
    command.callback([&options] {
        const ContentBuilder builder(options.settings);
        builder.Build(options.out);
        // An empty path means that the option was not given. The same builder is used, after the
        // main build has finished.
        if (!options.testOut.empty()) builder.BuildForTests(options.testOut);
    });
}

void AddBakeCommand(CLI::App& program, Options& options)
{
    // The keys are the words accepted on the command line, so a new colouring needs only a new
    // entry here.
    const std::map<std::string, Colouring> colourings = {{"plain", Colouring::Plain}, {"gray", Colouring::Grey},
        {"program", Colouring::Program}, {"mosaic", Colouring::ProgramMosaic}};

    CLI::App& command = *program.add_subcommand("bake", "Bake one drawing into a picture's three bundles");
    command.add_option("drawing", options.drawing, "An SVG file")->required();
    command.add_option("--out", options.out, "The folder for the bundles")->required();
    command.add_option("--colouring", options.colouring, "How the game will colour it")
        ->check(CLI::IsMember(colourings));
    // The map is captured by copy, as the local one is gone by the time the callback runs. `at`
    // finds its key, since IsMember has checked a given word and the default, "plain", is in the
    // map.
    command.callback(
        [&options, colourings] { BakeFile(options.drawing, options.out, {colourings.at(options.colouring)}); });
}

void AddSheetCommand(CLI::App& program, Options& options)
{
    CLI::App& command = *program.add_subcommand("sheet", "Draw contact sheets of the library");
    command.add_option("names", options.names, "Only the pictures whose names contain one of these");
    command.add_option("--out", options.out, "The folder for the sheets")->required();
    AddSourceOptions(command, options.settings);
    command.callback([&options] { ContentBuilder(options.settings).WriteSheets(options.out, options.names); });
}

void AddStraysCommand(CLI::App& program, Options& options)
{
    CLI::App& command = *program.add_subcommand("strays", "List the built pictures that show colour past their lines");
    // Reads from `out` rather than writing to it, so by default this command looks at the folder
    // that `build` fills. It takes its own jobs flag because it needs none of the source options.
    command.add_option("--content", options.out, "The content folder")->check(CLI::ExistingDirectory);
    command.add_option("-j,--jobs", options.settings.jobs, "How many threads to use")->check(CLI::Range(1, 256));
    command.callback([&options] { ReportStrays(options.out, options.settings.jobs); });
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App program("Builds Pellamor's pictures, art, tables and sounds from their sources.");
    // Exactly one subcommand must be given, so a bare call is an error rather than a run that does
    // nothing.
    program.require_subcommand(1);
    AddBuildCommand(program, options);
    AddBakeCommand(program, options);
    AddSheetCommand(program, options);
    AddStraysCommand(program, options);
    // On a usage error or a request for help this macro prints the message and returns the exit
    // code itself. Exceptions from the work pass through it to the handler below.
    CLI11_PARSE(program, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
