/*
 * Starts other programs and collects how they end. `ChildProcess` is one program, whose exit
 * status `Reap` fetches once for both `Wait` and `Poll`; `RunProgram` starts one with no streams
 * and leaves it to a list that is polled each frame, also in the background, until its callback
 * has run. A connected program takes its input from a socket and writes both output streams to a
 * file in memory, which can be read while it runs.
 */
#include "engine/core/ChildProcess.h"

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <list>
#include <system_error>

namespace Engine {

namespace {

/// The programs started by `RunProgram` that have not been heard to end.
class RunningPrograms : public Service<RunningPrograms> {
public:
    RunningPrograms() { App().polling.Add(this, &RunningPrograms::Poll); }

    // An empty process is one that failed to start: a later poll reports it as -1, so the callback
    // never runs inside `RunProgram`.
    void Add(std::optional<ChildProcess> process, Delegate<void(int)> exited)
    {
        m_programs.push_back({std::move(process), std::move(exited), {}});
    }

private:
    struct Program {
        std::optional<ChildProcess> process;
        Delegate<void(int)> exited;
        BackgroundWork work;
    };

    void Poll()
    {
        // Those that a callback starts wait for the next frame.
        auto program = m_programs.begin();
        // The count is taken first: if the first of two programs starts a third, the loop still
        // ends after two. A list keeps `program` valid meanwhile.
        for (size_t left = m_programs.size(); left > 0; --left) {
            const std::optional<int> status = program->process ? program->process->Poll() : -1;
            if (status) Guarded([&] { program->exited(*status); });
            program = status ? m_programs.erase(program) : std::next(program);
        }
    }

    std::list<Program> m_programs;
};

void Redirect(posix_spawn_file_actions_t& actions, int stream, const FileDescriptor& file)
{
    if (file.IsOpen())
        posix_spawn_file_actions_adddup2(&actions, file.Number(), stream);
    else
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
}

/// 0, or the `errno`.
int Spawn(pid_t& id, std::vector<std::string> arguments, const FileDescriptor& input, const FileDescriptor& output)
{
    if (arguments.empty()) return EINVAL;
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These come before the closing of everything above standard error, which would take their
    // sources away.
    Redirect(actions, STDIN_FILENO, input);
    Redirect(actions, STDOUT_FILENO, output);
    Redirect(actions, STDERR_FILENO, output);
    // A browser that outlives the game must not keep, say, the lock on the data folder.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int failure = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure;
}

} // namespace

bool RunProgram(const std::vector<std::string>& arguments, Delegate<void(int status)> exited)
{
    std::optional<ChildProcess> process = ChildProcess::Start(arguments, ChildProcess::Streams::None);
    const bool isStarted = process.has_value();
    RunningPrograms::S().Add(std::move(process), std::move(exited));
    return isStarted;
}

std::optional<ChildProcess> ChildProcess::Start(
    const std::vector<std::string>& arguments, Streams streams, std::string* error)
{
    ChildProcess process;
    FileDescriptor childInput;
    int failure = 0;
    if (streams == Streams::Connected) {
        // Unlike a pipe, a socket can be written to without the risk of SIGPIPE.
        std::array ends = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) failure = errno;
        process.m_input = FileDescriptor(ends[0]);
        // Our copy of the child's end closes when `Start` returns, and close-on-exec keeps our own
        // end out of the child, so closing `m_input` ends its input.
        childInput = FileDescriptor(ends[1]);
        process.m_output = FileDescriptor(memfd_create("output", MFD_CLOEXEC));
    }
    if (!failure) failure = Spawn(process.m_id, arguments, childInput, process.m_output);
    if (!failure) return process;
    if (error) *error = std::generic_category().message(failure);
    return std::nullopt;
}

bool ChildProcess::Feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = TEMP_FAILURE_RETRY(send(m_input.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

int ChildProcess::Wait()
{
    // A program that reads to the end of its input would otherwise never finish, nor would the
    // wait.
    m_input.Close();
    Reap(0);
    return m_status.value_or(-1);
}

std::optional<int> ChildProcess::Poll()
{
    Reap(WNOHANG);
    return m_status;
}

void ChildProcess::Terminate()
{
    // Once the program is reaped, the system may give its number to another.
    if (!m_status) kill(m_id, SIGTERM);
}

std::string ChildProcess::Output() const
{
    std::string output;
    std::array<char, 4096> chunk{};
    while (true) {
        // The child shares this file's position, so reading at an explicit offset keeps its writes
        // where they belong.
        const ssize_t size = pread(m_output.Number(), chunk.data(), chunk.size(), static_cast<off_t>(output.size()));
        if (size <= 0) return output;
        output.append(chunk.data(), static_cast<size_t>(size));
    }
}

void ChildProcess::Reap(int options)
{
    // A process can be reaped only once; a second `waitpid` would fail and turn the status into
    // -1.
    if (m_status) return;
    int state = 0;
    const auto ended = TEMP_FAILURE_RETRY(waitpid(m_id, &state, options));
    // 0 means that it is still running. An exit with 3 gives 3, and an end by a signal gives -1.
    if (ended != 0) m_status = ended > 0 && WIFEXITED(state) ? WEXITSTATUS(state) : -1;
}

} // namespace Engine
