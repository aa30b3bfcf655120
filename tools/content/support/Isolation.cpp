/*
 * Forks a child that does the work and sends its bytes, or the text of its exception, back through
 * a pipe. The exit status tells the parent which of the two it has read, and a death by signal
 * means a crash or a timeout. The parent reads to the end before it waits, since a child with more
 * to say than the pipe holds would otherwise block for ever.
 */
#include "support/Isolation.h"

#include "support/Refusal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace ContentTool {

namespace {

// Differs from EXIT_FAILURE, so the parent knows that the pipe carries a reason.
constexpr int kRefused = 3;

[[noreturn]] void Answer(int channel, std::string_view bytes, int status)
{
    while (!bytes.empty()) {
        const ssize_t written = write(channel, bytes.data(), bytes.size());
        if (written < 0) _exit(EXIT_FAILURE);
        bytes.remove_prefix(written);
    }
    // Skips the exit handlers and unflushed streams inherited from the parent, which would
    // otherwise run or be written twice.
    _exit(status);
}

[[noreturn]] void RunChild(int channel, std::chrono::seconds limit, const std::function<std::string()>& work)
{
    // By default SIGALRM ends the process, even one stuck in a loop.
    alarm(static_cast<unsigned>(limit.count()));
    try {
        Answer(channel, work(), EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        Answer(channel, failure.what(), kRefused);
    }
}

std::string ReadToEnd(int channel)
{
    std::string bytes;
    std::array<char, 65536> block;
    for (ssize_t count = 0; (count = read(channel, block.data(), block.size())) > 0;)
        bytes.append(block.data(), count);
    return bytes;
}

} // namespace

std::string RunIsolated(std::chrono::seconds limit, const std::function<std::string()>& work)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Refusal("cannot open a pipe: {}", std::strerror(errno));
    const pid_t child = fork();
    if (child == 0) RunChild(ends[1], limit, work);
    // While the parent itself holds a write end, its reading would never come to an end.
    close(ends[1]);
    std::string answer = ReadToEnd(ends[0]);
    close(ends[0]);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw Refusal("cannot run a child process");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) throw Refusal("not finished after {} s", limit.count());
    if (WIFSIGNALED(status)) throw Refusal("it brings the renderer down ({})", strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) == kRefused) throw Refusal("{}", answer);
    if (WEXITSTATUS(status) != EXIT_SUCCESS)
        throw Refusal("it brings the renderer down (status {})", WEXITSTATUS(status));
    return answer;
}

} // namespace ContentTool
