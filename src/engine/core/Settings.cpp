#include "engine/core/Settings.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Engine {

void Settings::Load(const std::string& path)
{
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw Error("SettingsError", path + ": no such file");
    Json::ParseError error{1, "the settings must be a JSON object"};
    std::optional<Json> settings = Json::Parse(*text, &error);
    if (!settings || !settings->IsObject())
        throw Error("SettingsError", fmt::format("{}, line {}: {}", path, error.line, error.reason));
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
