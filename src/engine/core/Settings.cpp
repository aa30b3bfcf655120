#include "engine/core/Settings.h"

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
    if (const uintmax_t size = std::filesystem::file_size(path, failure); !failure && size > kLargestFile)
        throw Error("SettingsError",
            fmt::format("Pellamor cannot read its settings in {}: the file is {} bytes, more than the {} that settings "
                        "could need.",
                path, size, kLargestFile));
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw Error("SettingsError", fmt::format("Pellamor finds no settings file at {}.", path));
    Json::ParseError error{1, "the settings must be a JSON object"};
    std::optional<Json> settings = Json::Parse(*text, &error);
    if (!settings || !settings->IsObject())
        throw Error("SettingsError",
            fmt::format("Pellamor cannot read its settings in {}, line {}: {}.", path, error.line, error.reason));
    m_root = std::move(*settings);
}

const Json& Settings::At(std::string_view path) const
{
    const Json* value = &m_root;
    for (const std::string& key : SplitNonEmpty(path, '.'))
        value = &(*value)[key];
    return *value;
}

std::string Settings::TextOr(std::string_view path, std::string fallback) const
{
    return At(path).AsString().value_or(std::move(fallback));
}

} // namespace Engine
