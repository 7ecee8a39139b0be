/*
 * Runs numbered work in a queue of child processes that are joined oldest first, so that results
 * keep their order whichever child ends first, and draws a progress bar on the terminal.
 */
#include "dev/Parallel.h"

#include "dev/ChildProcess.h"

#include <fmt/format.h>
#include <unistd.h>

#include <deque>
#include <thread>

namespace Dev {

int CoreCount()
{
    // The library gives 0 when it cannot tell the number of cores.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool RunInParallel(int count, int jobs, const std::function<std::string(int)>& work,
                   const std::function<void(const std::string&)>& take)
{
    std::deque<ChildProcess> running;
    bool allSucceeded = true;
    for (int started = 0, done = 0; done < count; ShowProgress(++done, count)) {
        for (; started < count && std::ssize(running) < jobs; ++started)
            running.emplace_back([&] { return work(started); });
        // With 5 items and 2 jobs, item 2 starts only once item 0 is joined, even if item 1 ended
        // earlier. `jobs` must be at least 1, so that there is a child to join here.
        const std::optional<std::string> result = running.front().Join();
        running.pop_front();
        allSucceeded &= result.has_value();
        if (result)
            take(*result);
    }
    return allSucceeded;
}

void ShowProgress(int done, int total)
{
    constexpr int kWidth = 40;
    if (!isatty(STDERR_FILENO))
        return;
    // 3 of 8 gives 15 marks and 37%. `total` must not be 0; RunInParallel draws nothing for a
    // count of 0.
    const std::string bar =
        fmt::format("[{:<{}}] {}%", std::string(done * kWidth / total, '#'), kWidth, done * 100 / total);
    // The cursor goes back to the start of the line, so whatever is printed next replaces the bar.
    fmt::print(stderr, "\033[K{}\r", done < total ? bar : "");
}

} // namespace Dev
