/*
 * Rearranges the whole board by a plain shuffle, by a shuffle staged as a tornado, or by a
 * whirlpool's rotation. Each changes the grid in one go and leaves it to StepShuffling, in
 * TileState::Shuffling, to move the tiles to their new places over the following frames. Both
 * shuffles repeat until HasEnoughMoves accepts the result or the tries run out. TurnCompleted
 * lowers the whirlpool's countdown, which is kept in GameState.
 */
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/sound/SoundManager.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;

constexpr int kShuffleTries = 61;
constexpr int kTornadoTries = 101;
/// So many tries hold out for a choice of two moves.
constexpr int kChoosyTries = 10;
constexpr float kWaitBeforeShuffle = 0.3f;

/// The tornado picks the tiles up one by one, and they all rise until it has hovered a moment.
constexpr float kPickUpSeconds = 1;
constexpr float kLongestPickUpStep = 0.1f;
constexpr float kHoverSeconds = 0.25f;
constexpr float kLiftHeight = 20;

constexpr int kLastLevelWithEarlyWarning = 22;

/// Also chooses the hint, which must not be that of an earlier try.
bool HasEnoughMoves(Game& game, int attempt)
{
    game.SuggestedMatch.reset();
    // Attempts 0 to 9 need two moves; from attempt 10 on, one will do.
    return game.CountMatchesAvailable() >= (attempt < kChoosyTries ? 2 : 1);
}

void WarnOfWhirlpool(const Game& game, int turns)
{
    const int earliest = GameRules::MissionNumber() <= kLastLevelWithEarlyWarning ? 3 : 2;
    if (turns < 1 || turns > earliest || turns >= GameState::TurnsRemaining())
        return;
    const Ref<TextEffect> warning = game.TE_WhirlpoolWarning;
    warning->ShowWhirlpoolTurns(Game::kMessagePosition,
                                Localisation::Get(turns == 1 ? "Label/InOneTurn" : "Label/InXTurns", turns), true,
                                game.GetTextEffectDelay(warning), true);
    Utils::soundManager->PlaySound(Sound::MessagePop);
}

} // namespace

bool Game::ShuffleBoard()
{
    ClearSuggestedMatch();
    normalTurn = false;
    waitCounter = kWaitBeforeShuffle;

    // Also stops when the board itself reports that it could not shuffle. A result of false leaves
    // the tile state unchanged, so no animation follows.
    for (int attempt = 0; attempt < kShuffleTries && gb->ShuffleBoard(false); ++attempt) {
        if (HasEnoughMoves(*this, attempt)) {
            gb->UpdateAllCorners();
            shuffleSpeed = gameSpeed * 1.1f;
            ChangeState(TileState::Shuffling);
            return true;
        }
    }
    return false;
}

Routine Game::TornadoShuffleBoard()
{
    ClearSuggestedMatch();
    Utils::soundManager->PlaySound(Sound::Wind_Slow);
    // The shuffle is held back until the tiles are in the air. The level's end stops this routine.
    ChangeState(TileState::Shuffling);
    // StepShuffling subtracts the frame time from this counter and waits while it is positive.
    // Infinity stays infinity, so it waits until the reset below.
    shuffleWiggleCounter = std::numeric_limits<float>::infinity();

    const TileList tiles = gb->GetTilesSortedRandomly(true);
    const float step =
        std::min(kPickUpSeconds / static_cast<float>(std::max<std::size_t>(tiles.size(), 1)), kLongestPickUpStep);
    float secondsLeft = kPickUpSeconds + kHoverSeconds;
    std::vector<Tween> lifts;
    for (const Ref<Tile>& tile : tiles) {
        co_await Seconds(step);
        // Later tiles rise less, in the less time they have. With 40 tiles the step is 0.025 s:
        // the first aims 20 high in 1.25 s, the last 4.4 high in 0.275 s.
        const float lift = kLiftHeight * secondsLeft / (kPickUpSeconds + kHoverSeconds);
        lifts.push_back(
            Tween::MoveLocalY(tile, tile->Owner().LocalPosition().y + lift, secondsLeft).Ease(Ease::OutQuad));
        tile->SwappingInProgress = true;
        gb->UpdateAllCorners();
        secondsLeft -= step;
    }
    Utils::soundManager->PlaySound(Sound::Wind);
    co_await Seconds(kHoverSeconds);
    // The lifts would run at least one step past the hover and pull against StepShuffling's own
    // placing of the tiles.
    for (const Tween& lift : lifts)
        lift.Stop();
    // No co_await follows, so the grid and the speed are final before StepShuffling sees the 0.
    shuffleWiggleCounter = 0;

    for (int attempt = 0; attempt < kTornadoTries; ++attempt) {
        gb->ShuffleBoard(true);
        if (HasEnoughMoves(*this, attempt))
            break;
    }
    gb->UpdateAllCorners();
    shuffleSpeed = gameSpeed;
}

bool Game::CheckForWhirlpoolRotate()
{
    const LevelDefinition& level = *GameRules::Rules;
    if (!level.IsWhirlpoolLevel || level.Whirlpool_CoolDown <= 0 || cancelledTurn)
        return false;

    WarnOfWhirlpool(*this, GameState::NextWhirlpoolRotate);
    if (GameState::NextWhirlpoolRotate > 0)
        return false;
    // Adding carries an overdue turn over: -1 with a cooldown of 5 gives 4.
    GameState::NextWhirlpoolRotate += level.Whirlpool_CoolDown;
    return true;
}

void Game::RotateBoard(float waitTime)
{
    waitCounter = waitTime;
    ClearSuggestedMatch();
    gb->RotateBoard();
    gb->UpdateAllCorners();
    UpdateCameraPositionAndZoom(true);
    ChangeState(TileState::Shuffling);
}

} // namespace Island
