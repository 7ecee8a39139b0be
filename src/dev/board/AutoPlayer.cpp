#include "dev/board/AutoPlayer.h"

#include "dev/Player.h"
#include "dev/board/Lessons.h"
#include "dev/board/Staging.h"
#include "engine/scene/Frame.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"

namespace Dev {

using namespace Island;

namespace {

/// At auto-play's speed every step of a turn takes one frame, so longer frames only shorten the waiting.
constexpr float kFrameSeconds = 0.25f;
constexpr int kMostFramesOfATurn = 5000;

/// With no losses behind it, and past the lessons that would rig its boards.
std::shared_ptr<PlayerSave> NewPlayer()
{
    auto save = std::make_shared<PlayerSave>();
    save->SeenSpecial_Dynamite = save->SeenSpecial_Shuffle = save->SeenSpecial_Magnet = true;
    return save;
}

void Begin(const LevelPtr& level, std::uint64_t seed)
{
    if (!Utils::game || Utils::gameUI)
        LoadBareBoard();
    Utils::playerSave = NewPlayer();
    Utils::TestMode = true;
    Utils::TestMode_AutoPlayAttempts = 1;
    Utils::TestMode_AutoPlayConsecutiveLevels = 1;
    GameState::TurnOnAutoPlay();
    Random::SetMasterSeed(seed);
    Utils::random = Random(seed);
    StartBareLevel(level);
}

} // namespace

std::optional<LevelDefinitionAutoTestResults> PlayAutomatically(const LevelPtr& level, std::uint64_t seed, int turnCap,
                                                                const std::function<void()>& beforeEachMove)
{
    Begin(level, seed);
    int turn = 0;
    int framesOfTurn = 0;
    while (GameState::AutoPlay_TestResults.empty()) {
        const Game::TileState state = Utils::game->CurrentTileState;
        if (state == Game::TileState::WaitingForUser) {
            // The bare board has no guide to follow, and the game's own auto-play would drop the lesson.
            TakeLessonMove();
            if (beforeEachMove)
                beforeEachMove();
            if (GameState::TurnsCompleted() >= turnCap) {
                GameState::TurnOffAutoPlay();
                Utils::Paused = true;
                return std::nullopt;
            }
        }
        if (turn != GameState::TurnsCompleted()) {
            turn = GameState::TurnsCompleted();
            framesOfTurn = 0;
        }
        if (++framesOfTurn > kMostFramesOfATurn)
            throw Failure(fmt::format("stuck in {} at turn {}", state, turn));

        Frame::Step(kFrameSeconds);
        ThrowIfFailureWasReported();
    }
    return GameState::AutoPlay_TestResults.back();
}

} // namespace Dev
