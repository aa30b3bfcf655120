#pragma once

#include "engine/core/Application.h"

#include <memory>

namespace CLI {
class App;
}

namespace Engine {

/// The options that the game and its driver share, and what it takes to start a run from them.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// One of the program's own. A name without dashes is a positional argument, and is required.
    void AddOption(const std::string& name, std::string& value, const std::string& help);
    /// One that takes no value: it sets `value` when it is given.
    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void SetFooter(const std::string& text);

    /// The status to exit with when the program is not to run: it has printed its help, its version or what was wrong.
    std::optional<int> Parse(int argc, char** argv);

    const AppOptions& Options() const { return m_options; }
    bool HasSize() const { return !m_size.empty(); }
    /// Into the running application. Only the default file may be absent.
    void LoadSettings() const;

private:
    std::unique_ptr<CLI::App> m_parser;
    AppOptions m_options;
    std::string m_settingsFile;
    std::string m_size;
};

} // namespace Engine
