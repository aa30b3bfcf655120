#include "pipeline/ContentBuilder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

using namespace ContentTool;

namespace {

const Path kSourceTree = PELLAMOR_SOURCE_DIR;

struct Options {
    BuildSettings settings{.assets = kSourceTree / "assets",
        .motifs = kSourceTree / "node_modules/@iconify-json/noto/icons.json",
        .cache = kSourceTree / "build/bake-cache",
        .jobs = static_cast<int>(std::thread::hardware_concurrency())};
    Path out = kSourceTree / "build/content";
    Path testOut;
};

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
        if (!options.testOut.empty()) builder.Build(options.testOut);
    });
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App program("Builds Pellamor's pictures, art, tables and sounds from their sources.");
    program.require_subcommand(1);
    AddBuildCommand(program, options);
    CLI11_PARSE(program, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
