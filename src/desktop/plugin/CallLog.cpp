#include "desktop/plugin/CallLog.h"

#include "desktop/plugin/MethodTable.h"
#include "engine/core/LogStream.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace Desktop {

using namespace Engine;

namespace {

struct Secret {
    std::string_view className;
    std::string_view method;
    size_t argument;
};

/// The application key and the attribution tokens. An ad's token only names its placement.
constexpr Secret kSecrets[] = {{Classes::kStatistics, "start", 0}, {Classes::kStatistics, "startV2", 0},
    {Classes::kCloud, "start", 0}, {Classes::kAttribution, "adjustTrackEvent", 0},
    {Classes::kAttribution, "adjustTrackEventCallback", 0}, {Classes::kAttribution, "adjustTrackUrl", 1}};

Json WithoutSecrets(std::string_view className, std::string_view method, Json::Array arguments)
{
    for (const Secret& secret : kSecrets)
        if (secret.className == className && secret.method == method && secret.argument < arguments.size())
            arguments[secret.argument] = "***";
    return Json::MakeArray(arguments);
}

} // namespace

void CallLog::Write(std::string_view className, std::string_view method, const Json::Array& arguments)
{
    if (const std::string name = Settings::S().TextOr("callLog", ""); name != m_name) Open(name);
    if (!m_file.is_open()) return;
    const Json shown = WithoutSecrets(className, method, arguments);
    const Json line = Json::MakeObject({{"class", className}, {"method", method}, {"args", shown}});
    m_file << line.Text() << '\n' << std::flush;
}

void CallLog::Open(const std::string& name)
{
    m_name = name;
    m_file = {};
    if (name.empty()) return;

    const std::filesystem::path path = std::filesystem::path(Files::DataPath()) / name;
    std::error_code seenWhenOpening;
    std::filesystem::create_directories(path.parent_path(), seenWhenOpening);
    m_file.open(path, std::ios::app);
    if (!m_file.is_open()) LogStream::S().Write(LogKind::Warning, "Cannot write the call log " + path.string());
}

} // namespace Desktop
