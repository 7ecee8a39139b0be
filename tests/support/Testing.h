#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// Every test starts with an empty scene and an empty data folder, and fails on any failure that the game reports.
namespace Testing {

/// The disk keeps up with the frames: what was handed to it before a frame or during one is written when it ends.
inline void StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Engine::Preferences::WaitForWrites();
        Engine::Frame::Step();
        Engine::Preferences::WaitForWrites();
    }
}

inline void StepSeconds(float seconds)
{
    StepFrames(Engine::RoundToInt(seconds / Engine::Frame::kFixedStep));
}

/// While it lives, reported failures are collected here and do not fail the test.
class ExpectedFailures {
public:
    ExpectedFailures()
        : _previous(Engine::SetFailureHandler([this](std::string_view what) { Reports.emplace_back(what); }))
    {
    }
    ~ExpectedFailures() { Engine::SetFailureHandler(std::move(_previous)); }

    std::vector<std::string> Reports;

private:
    Engine::FailureHandler _previous;
};

} // namespace Testing
