/*
 * Sets up a game run without a window, then loads its first scene and steps one frame on Launch.
 */
#include "dev/Driver.h"

#include "dev/Player.h"
#include "dev/Values.h"
#include "engine/core/Clock.h"

namespace Dev {

// _scratch is declared before _session, so its folder exists when Prepare, run for the session's
// argument, asks for its path.
HeadlessSession::HeadlessSession(App::Options options) : _session(Prepare(std::move(options))) {}

App::Options HeadlessSession::Prepare(App::Options options) const
{
    CollectReportedFailures();
    Values::CaptureLinks();
    Engine::Clock::MakeManual();
    App::ApplySettings(options);
    options.Seed = options.Seed.value_or(1);
    if (options.DataFolder.empty())
        options.DataFolder = _scratch.Path();
    return options;
}

Engine::DateTime ThisMinute()
{
    const Engine::DateTime now = Engine::DateTime::Now();
    return {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute()};
}

void HeadlessSession::Launch()
{
    _session.Launch();
    Player::StepFrame();
}

} // namespace Dev
