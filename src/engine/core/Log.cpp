/*
 * Writes lines to standard error and passes failures to one replaceable handler, which logs them
 * by default.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

FailureHandler& CurrentHandler()
{
    // Created on first use, so it is ready even for failures during static initialisation.
    static FailureHandler handler = [](std::string_view what) { Log(fmt::format("failure: {}", what)); };
    return handler;
}

} // namespace

void Log(std::string_view line)
{
    // A view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ReportFailure(std::string_view what)
{
    CurrentHandler()(what);
}

FailureHandler SetFailureHandler(FailureHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace Engine
