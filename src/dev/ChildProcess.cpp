/*
 * Runs work in a forked copy of the process and brings its text back through a pipe. The child
 * ends in Die or, after an exception, in Exit; the parent gets the text in Join.
 */
#include "dev/ChildProcess.h"

#include "engine/core/Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>

namespace Dev {
namespace {

/// In a child, the pipe to its parent.
int toParent = -1;

[[noreturn]] void Exit(int code)
{
    std::fflush(nullptr);
    _exit(code);
}

} // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& work)
{
    // Text still buffered here would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    int ends[2];
    _child = pipe(ends) == 0 ? fork() : -1;
    if (_child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");

    if (_child > 0) {
        close(ends[1]);
        _results = ends[0];
        return;
    }
    close(ends[0]);
    toParent = ends[1];
    try {
        Die(work());
    } catch (const std::exception& failure) {
        Engine::Log(failure.what());
        Exit(EXIT_FAILURE);
    }
}

ChildProcess::~ChildProcess()
{
    if (_child > 0) {
        kill(_child, SIGKILL);
        Join();
    }
}

std::optional<std::string> ChildProcess::Join()
{
    std::string result;
    char buffer[4096];
    // Read to the end before waiting: a child with more text than the pipe holds cannot finish
    // until it is read.
    for (ssize_t count; (count = read(_results, buffer, sizeof buffer)) > 0;)
        result.append(buffer, count);
    close(_results);

    int status = 0;
    // Clearing _child keeps the destructor from killing again.
    waitpid(std::exchange(_child, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? std::optional(result) : std::nullopt;
}

void ChildProcess::Die(const std::string& result)
{
    std::FILE* out = fdopen(toParent, "w");
    Exit(out && std::fwrite(result.data(), 1, result.size(), out) == result.size() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace Dev
