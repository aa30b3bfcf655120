#include "desktop/plugin/CallLog.h"

#include "desktop/plugin/MethodTable.h"
#include "engine/core/LogStream.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace Desktop {

using namespace Engine;

namespace {

constexpr const char* kMask = "***";

/// The argument that holds the application key or an attribution token. An ad's token only names its placement.
std::optional<size_t> SecretPlace(std::string_view className, std::string_view method, const Arguments& arguments)
{
    using namespace Classes;
    if ((className == kStatistics || className == kCloud) && method.starts_with("start")) return 0;
    if (className == kAttribution && method.starts_with("adjustTrack")) return method == "adjustTrackUrl" ? 1 : 0;
    // A token that is a remote setting has the build's own as its fallback.
    if (className == kSettings && arguments.Text(0).starts_with("adjust_")) return 1;
    return std::nullopt;
}

/// The test log of a crash names the application by its key.
std::string WithoutAppId(const std::string& testLog)
{
    Json log = Json::Parse(testLog).value_or(Json());
    if (!log.Contains("appId")) return testLog;
    log.Set("appId", kMask);
    return log.Text();
}

Json WithoutSecrets(std::string_view className, std::string_view method, Json::Array arguments)
{
    const std::optional<size_t> place = SecretPlace(className, method, Arguments(arguments));
    if (place && *place < arguments.size()) arguments[*place] = kMask;
    if (method == "logTestData") arguments = {WithoutAppId(Arguments(arguments).Text(0))};
    return Json::MakeArray(arguments);
}

} // namespace

void CallLog::Write(std::string_view className, std::string_view method, const Json::Array& arguments)
{
    if (const std::string name = Settings::S().TextOr("callLog", ""); name != m_name) Open(name);
    if (!m_file.is_open()) return;
    const Json shown = WithoutSecrets(className, method, arguments);
    // In whole milliseconds, so that the lines of one run can be told apart by when they came.
    const double time = std::round(Time::Game() * 1000) / 1000;
    const Json line = Json::MakeObject({{"time", time}, {"class", className}, {"method", method}, {"args", shown}});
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
