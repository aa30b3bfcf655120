#include "desktop/plugin/CallLog.h"

#include "engine/core/LogStream.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace Desktop {

using namespace Engine;

void CallLog::Write(std::string_view className, std::string_view method, const Json::Array& arguments)
{
    if (const std::string name = Settings::S().TextOr("callLog", ""); name != m_name) Open(name);
    if (!m_file.is_open()) return;
    const Json line =
        Json::MakeObject({{"class", className}, {"method", method}, {"args", Json::MakeArray(arguments)}});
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
