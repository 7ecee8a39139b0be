/*
 * Switches automatic play on and off, with its counters and the game speed. Outside test mode the
 * three public functions do nothing.
 */
#include "level/rules/GameState.h"
#include "match/Game.h"

namespace Island::GameState {
namespace {

constexpr float kAutoPlaySpeed = 75;

void SetGameSpeed(float speed)
{
    // The stored speed and the running animations are changed together so that they agree.
    GameSpeed = speed;
    Utils::game->UpdateAnimationSpeed(speed);
}

} // namespace

void TurnOnAutoPlay()
{
    if (!Utils::TestMode)
        return;
    AutoPlay = true;
    ResetAutoPlayCounter();
    AutoPlay_LevelsLeftToPlay = Utils::TestMode_AutoPlayConsecutiveLevels;
    SetGameSpeed(kAutoPlaySpeed);
}

void TurnOffAutoPlay()
{
    if (!Utils::TestMode)
        return;
    // The counters and results stay as they are until ResetAutoPlayCounter runs.
    AutoPlay = false;
    SetGameSpeed(1);
}

void ResetAutoPlayCounter()
{
    if (!Utils::TestMode)
        return;
    AutoPlay_WinCount = AutoPlay_DistanceToGoalOnFirstLoss = 0;
    AutoPlay_MaxPlays = Utils::TestMode_AutoPlayAttempts;
    AutoPlay_TestResults.clear();
}

} // namespace Island::GameState
