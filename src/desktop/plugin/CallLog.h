#pragma once

#include "engine/core/Json.h"

#include <fstream>

namespace Desktop {

/// Appends a line of JSON for each call to the file that the setting "callLog" names, if it names one. A relative name
/// lies in the data folder. Each line has the game time in seconds. Keys and tokens are written as "***".
class CallLog {
public:
    /// The class of the lines that tell what the plugin itself asks of the desktop.
    static constexpr std::string_view kDesktop = "Desktop";

    void Write(std::string_view className, std::string_view method, const Engine::Json::Array& arguments);

private:
    void Open(const std::string& name);

    std::string m_name;
    std::ofstream m_file;
};

} // namespace Desktop
