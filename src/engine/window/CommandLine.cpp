/*
 * Wraps a CLI11 parser around the options that programs share. The constructor works out default
 * folders and binds the common options to members, and callers bind their own variables with
 * `AddOption` and `AddFlag`. `Parse` then writes into all of these, so the variables must still
 * exist at that point. `LoadSettings` reads the path that `Parse` stored, so it comes after it.
 */
#include "engine/window/CommandLine.h"

#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

std::optional<PixelSize> ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return {};
    // A side that is not a number becomes 0, which the range check below refuses.
    const PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    // Two comparisons cover both sides: 9000x600 fails on its longer side, 800x90 on its shorter.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= kSmallestSide && longer <= kLargestSide ? std::optional(size) : std::nullopt;
}

std::string ComplaintAboutSize(const std::string& text)
{
    // CLI11 takes an empty string from a check as approval and anything else as the error message.
    return ParseSize(text) ? "" : fmt::format("must be WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide);
}

/// The game's own folder under one of the XDG base folders.
fs::path UserFolder(const char* variable, const char* underHome)
{
    const char* base = std::getenv(variable);
    // The XDG specification has relative paths ignored, so they fall back to the home folder just
    // as an unset variable does.
    if (base && base[0] == '/') return fs::path(base) / "pellamor";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "pellamor";
}

/// Where it was installed, by the path from the program's folder to its data folder that the build was configured with;
/// or where it was built.
fs::path DefaultContentFolder()
{
    std::error_code error;
    // With `error` passed, a failed lookup gives an empty path and does not throw.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (programFolder / PELLAMOR_CONTENT_FROM_PROGRAM).lexically_normal();
    // The fallback is a sibling of the program's folder: a program in /work/build gets
    // /work/content.
    return fs::is_directory(installed / "shipped", error) ? installed : programFolder.parent_path() / "content";
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : m_parser(std::make_unique<CLI::App>(description, program)), m_options{UserFolder("XDG_DATA_HOME", ".local/share"),
                                                                      DefaultContentFolder()}
{
    m_parser->set_version_flag("--version", program + " " PELLAMOR_VERSION);
    // `capture_default_str` records the member's present value for the help text, so the defaults
    // must already be in `m_options`.
    m_parser->add_option("--data-dir", m_options.dataFolder, "Where the player's progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    m_parser
        ->add_option("--settings", m_settingsFile, "The settings file, if not $XDG_CONFIG_HOME/pellamor/settings.json")
        ->type_name("FILE");
    m_parser->add_option("--content-dir", m_options.contentFolder, "The folder that holds shipped/ and mirror/")
        ->type_name("DIR")
        ->capture_default_str();
    m_parser->add_option("--size", m_size, "The screen in pixels")->type_name("WxH")->check(ComplaintAboutSize);
}

CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help)
{
    // CLI11 treats a name without a dash as positional, and those are made required: "file" must
    // be given, "--file" may be left out.
    m_parser->add_option(name, value, help)->required(!name.starts_with('-'));
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    m_parser->add_flag(name, value, help);
}

void CommandLine::SetFooter(const std::string& text)
{
    m_parser->footer(text);
}

std::optional<int> CommandLine::Parse(int argc, char** argv)
{
    try {
        m_parser->parse(argc, argv);
        // Thrown inside the `try`, so that an empty folder name is reported like any other parse
        // error.
        if (m_options.dataFolder.empty() || m_options.contentFolder.empty())
            throw CLI::ValidationError("a folder's name cannot be empty");
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions, with exit code 0; CLI11's various
        // error codes are folded into one. An empty result means that the program should carry on.
        return m_parser->exit(error) == 0 ? 0 : kUsageError;
    }
    // Without `--size` the text is empty and does not parse, so the default size stays.
    m_options.size = ParseSize(m_size).value_or(m_options.size);
    // Made absolute now, so that a later change of working directory does not move the folders.
    m_options.dataFolder = fs::absolute(m_options.dataFolder);
    m_options.contentFolder = fs::absolute(m_options.contentFolder);
    return {};
}

void CommandLine::LoadSettings() const
{
    // A file named by the user is loaded without checking that it exists, whereas the usual one
    // may be absent.
    if (!m_settingsFile.empty()) return Settings::S().Load(m_settingsFile);
    const std::string usual = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
    if (Files::Exists(usual)) Settings::S().Load(usual);
}

} // namespace Engine
