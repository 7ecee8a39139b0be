#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

/// Writes one line to the debug log, which is standard error.
void Log(std::string_view line);

/// Records something that should never happen. A player plays on; a test or a scripted run fails.
void ReportFailure(std::string_view what);

using FailureHandler = std::function<void(std::string_view)>;

/// Makes `handler` receive every failure, and returns the previous one. The first handler writes to the log.
FailureHandler SetFailureHandler(FailureHandler handler);

/// Runs `action`, and reports an exception in place of passing it on.
template <class Action>
void Guarded(Action&& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    }
}

} // namespace Engine
