/*
 * Loads the settings file into one JSON tree and looks up values in it by dotted path. Load checks
 * size, presence, syntax and shape in turn, and throws an Error with advice at the first that
 * fails. Lookups read whatever Load or Replace stored last.
 */
#include "engine/core/Settings.h"

#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {

namespace {

/// Ours are a few kilobytes; parsed, a file takes some thirty times its size.
constexpr uintmax_t kLargestFile = 1 << 20;

} // namespace

void Settings::Load(const std::string& path)
{
    std::error_code failure;
    // Tested before the file is read into memory. When the size cannot be found, as for a missing
    // file, the read below decides.
    if (const uintmax_t size = std::filesystem::file_size(path, failure); !failure && size > kLargestFile)
        throw Error("SettingsError",
            fmt::format("Pellamor cannot read its settings in {}: the file is {} bytes, more than the {} that settings "
                        "could need. Move it away, or keep only your settings in it.",
                path, size, kLargestFile));
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw Error("SettingsError",
            fmt::format("Pellamor finds no settings file at {}. Give --settings a file that is there.", path));
    Json::ParseError error;
    std::optional<Json> settings = Json::Parse(*text, &error);
    // The reader's own words are for whoever mends the file, in the log; the player reads what to do.
    if (!settings) {
        LogStream::S().Write(LogKind::Warning, fmt::format("settings {}, line {}: {}", path, error.line, error.reason));
        throw Error("SettingsError",
            fmt::format("Pellamor cannot read its settings in {}, line {}, which is not written as JSON. Mend that "
                        "line, or move the file away to start without settings.",
                path, error.line));
    }
    if (!settings->IsObject())
        throw Error("SettingsError",
            fmt::format("Pellamor cannot read its settings in {}, which must hold one JSON object, in braces. Mend "
                        "the file, or move it away to start without settings.",
                path));
    // Set last, so a Load that fails leaves the earlier settings in place.
    m_root = std::move(*settings);
}

const Json& Settings::At(std::string_view path) const
{
    const Json* value = &m_root;
    // For "mirrors.cloud", value moves from the root to mirrors and then to cloud. Empty pieces
    // are skipped, so an empty path gives the root.
    for (const std::string& key : SplitNonEmpty(path, '.'))
        value = &(*value)[key];
    return *value;
}

std::string Settings::TextOr(std::string_view path, std::string fallback) const
{
    // A member that holds something other than a string, such as a number, gives the fallback too.
    return At(path).AsString().value_or(std::move(fallback));
}

} // namespace Engine
