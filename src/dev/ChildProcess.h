#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace Dev {

/// Work done in a copy of this process. The game keeps its state in statics, so this is how it gets a fresh start, or
/// plays on several cores. Make one only while no game is running here.
class ChildProcess {
public:
    /// Starts `work`, which gives a text for the parent. If it throws, its message is written to the log.
    explicit ChildProcess(const std::function<std::string()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the end. Gives nothing if the work failed or the process died.
    std::optional<std::string> Join();

    /// From within the work: hands over `result` and ends the process at once, with nothing cleaned up.
    [[noreturn]] static void Die(const std::string& result);

private:
    pid_t _child = 0;
    int _results = -1;
};

} // namespace Dev
