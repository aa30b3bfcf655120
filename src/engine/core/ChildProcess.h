#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Starts a program, found on the PATH, and leaves it to run: no shell is involved, and the game never waits for it.
/// False when it could not be started. `exited` gets the exit status in a later frame, or -1 when there is none.
bool RunProgram(const std::vector<std::string>& arguments, Delegate<void(int status)> exited = {});

/// Another program, for those who need to feed it, wait for it or read what it says. Usable on any thread, by one at a
/// time. Destroying this leaves the program running.
class ChildProcess {
public:
    enum class Streams {
        /// It reads nothing, and what it writes is dropped.
        None,
        /// It reads what is given to `Feed`, and what it writes is kept.
        Connected,
    };

    /// Nothing, and the reason, when it could not be started.
    static std::optional<ChildProcess> Start(
        const std::vector<std::string>& arguments, Streams streams, std::string* error = nullptr);

    /// Waits until the program has taken the bytes; false when it no longer reads.
    bool Feed(std::string_view bytes);
    /// Ends its input and waits for its exit status, which is -1 when a signal ended it.
    int Wait();
    /// The exit status, once there is one.
    std::optional<int> Poll();
    /// Asks it to end.
    void Terminate();

    /// Its standard output and standard error so far.
    std::string Output() const;

private:
    ChildProcess() = default;
    void Reap(int options);

    int m_id = 0;
    std::optional<int> m_status;
    FileDescriptor m_input;
    FileDescriptor m_output;
};

} // namespace Engine
