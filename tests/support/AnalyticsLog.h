#pragma once

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "platform/LocalAnalytics.h"
#include "services/KestruneUtils.h"
#include "support/Testing.h"

namespace Testing {

using Lines = std::vector<std::string>;

/// Empties the analytics log, and gives its events that begin with `prefix` as "Name Key=Value Key=Value".
inline Lines TakeEvents(std::string_view prefix = "")
{
    constexpr std::string_view kMark = "Z event ";
    const auto file = Platform::LocalAnalytics::LogFile();
    Lines events;
    for (const std::string& line : Engine::Strings::SplitNonEmpty(Engine::Files::Read(file).value_or(""), '\n'))
        if (const auto at = line.find(fmt::format("{}{}", kMark, prefix)); at != std::string::npos)
            events.push_back(line.substr(at + kMark.size()));
    std::filesystem::remove(file);
    return events;
}

/// From now on events reach the log.
inline void StartAnalytics()
{
    Common::KestruneUtils::InitialiseAnalytics();
    StepFrames(2);
    TakeEvents();
}

} // namespace Testing
