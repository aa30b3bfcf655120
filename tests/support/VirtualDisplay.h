#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/ChildProcess.h"
#include "support/Folders.h"

namespace Testing {

/// A program that is ended with the test, however that goes.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments);
    Program(const Program&) = delete;
    ~Program();

    /// False when it ends, or two minutes pass, without having printed this.
    bool WaitForOutput(std::string_view text);
    std::string Output() const { return m_process.Output(); }

    /// Both give its exit status.
    int Wait() { return m_process.Wait(); }
    int Terminate();

private:
    Engine::ChildProcess m_process;
};

/// An X server of a test's own, with no window manager: a window lies where it asks to.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Engine::PixelSize size);

    /// The same command, to be run on this display.
    std::vector<std::string> Command(std::vector<std::string> arguments) const;
    /// As "mousemove 10 20 click 1".
    void Xdotool(std::string_view commands) const;
    Engine::Bitmap Capture() const;

private:
    Program m_server;
    std::string m_name;
    TemporaryFolder m_folder;
};

} // namespace Testing
