#include "dev/Driver.h"
#include "dev/Follow.h"
#include "dev/Player.h"
#include "dev/Survey.h"
#include "dev/bench/Benchmarks.h"
#include "dev/board/BoardCommands.h"
#include "engine/core/Overrides.h"
#include "engine/render/SpriteCollection.h"
#include "engine/scene/Frame.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"

#include <fstream>

namespace Dev {

using namespace Engine;
using namespace Island;

namespace {

constexpr int kLevels = 10;
constexpr float kLongestGameMinutes = 90;
/// As long as the window keeps pixels that nothing draws.
constexpr float kAtlasIdleSeconds = 120;

/// What a player taps, in this order of preference, when the guide points at nothing and no level is in play.
constexpr std::string_view kWayOn[] = {
    "Title_PlayButton",
    "GameOver_HomeButton",
    "ObjectivesPopupBackground",
    "MissionButton",
};

bool PressOneOf(std::span<const std::string_view> names)
{
    const std::vector<std::string> pressable = Survey::PressableButtons();
    for (const std::string_view name : names) {
        if (std::ranges::find(pressable, name) != pressable.end()) {
            Player::Press(std::string(name));
            return true;
        }
    }
    return false;
}

/// Also closes what a screen puts in the way, such as a reward or a building's dialog.
bool CloseSomething()
{
    for (const std::string& name : Survey::PressableButtons()) {
        if (name.ends_with("CloseButton") || name.ends_with("CollectButton") || name.ends_with("ContinueButton") ||
            name.ends_with("OKButton")) {
            Player::Press(name);
            return true;
        }
    }
    return false;
}

/// The process's highest resident size so far, in megabytes.
double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    throw Failure("the peak resident size cannot be read");
}

} // namespace

/// A new player's first levels as they are played, lessons, loading, saving and visits home included, each frame
/// drawn with the graphics as the window would.
void BenchCampaign(HeadlessSession& session)
{
    // Before the game, which may then time its frames: making the graphics context is not the game's work.
    DrawAndCountDrawCalls();
    // As the window does, which draws every frame.
    SpriteCollection::EnablePreloading();
    Overrides::Set("Consent.Answer", "yes");
    session.Launch();
    // What comes before the game scene is ready is startup, which has a line of its own.
    if (!Player::WaitUntil([] { return Utils::gameUI && Utils::SaveFileIsLoaded; }))
        throw Failure("the game did not load");
    // Its first picture too, which the startup line times.
    DrawAndCountDrawCalls();

    Timings frames;
    Player::SetFrameStepper([&] {
        frames.Measure([] {
            Frame::Step();
            DrawAndCountDrawCalls();
            SpriteCollection::ReleaseUnused(kAtlasIdleSeconds);
        });
    });

    const double end = Time::Now() + kLongestGameMinutes * 60;
    while (!(Utils::SaveFileIsLoaded && Utils::playerSave->GetCoreLevelProgress() >= kLevels)) {
        if (Time::Now() > end)
            throw Failure(fmt::format("the first {} levels took longer than {} minutes", kLevels, kLongestGameMinutes));
        if (TryFollowTutorial())
            continue;
        if (Utils::IsInGame() && Utils::game->LevelIsInPlay()) {
            FinishLevel();
            continue;
        }
        if (!PressOneOf(kWayOn) && !CloseSomething())
            Player::Wait(0.5f);
    }
    Player::WaitUntil([] { return !Utils::IsInGame() || !Utils::game->LevelIsInPlay(); });
    Player::Wait(5);
    Report("worst_frame", frames.Percentile(100), "ms");

    Player::SetFrameStepper({});
    Report("peak_memory", PeakResidentMegabytes(), "MB");
}

} // namespace Dev
