/*
 * Settles what a finished turn changes: survivors' needs, hazards and the countdowns to the next
 * arrivals. EndTurn calls TurnCompleted, which moves the counters on after normal turns;
 * GetChanceOfVolcano, GetChanceOfCrate and ShouldChangeToEndlessCrate turn such counters into odds
 * for new tiles. Volcano, pirate and moving crate counters restart from the level's rules, or go
 * to kNever where the rules give nothing. While a tutorial is active the arrival counters stand
 * still, but those of whirlpool and orcas go on.
 */
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using Utils::WinCondition;

/// For each new tile, by the whole turns that the countdown has left.
constexpr std::array kCrateChances{1.0, 0.12, 0.08, 0.04, 0.02};
/// For each new tile, by the turns that the countdown is overdue.
constexpr std::array kVolcanoChances{0.33, 0.5, 1.0};
constexpr double kParcelChanceWhenDue = 0.33;
constexpr double kParcelChanceWhenOverdue = 0.5;

/// Restarts the countdown of something that enters from below. Within a level the cooldown adds to what is left.
void Restart(double& countdown, bool newGame, double firstAppear, double cooldown)
{
    // A new game with a first appearance uses just that. Within a level the remainder carries
    // over: -0.5 left and a cooldown of 5 give 4.5.
    if (newGame && firstAppear > 0)
        countdown = firstAppear;
    else if (cooldown > 0)
        countdown = (newGame ? 0 : countdown) + cooldown;
    else
        countdown = Game::kNever;
}

/// A setting of 0 means "none", and stays so.
double Lengthened(double turns, int extra)
{
    // Without the test an extra of 2 would turn 0 into 2, and Restart would take it for a real
    // setting.
    return turns > 0 ? turns + extra : 0;
}

/// Whether so few are in need that the next survivor should not keep the player waiting.
bool BoardIsQuiet(const GameBoard& board)
{
    switch (GameRules::Rules->WinCondition) {
    case WinCondition::RescueSurvivors: return board.GetSurvivorsWithNeedsCount() <= 2;
    case WinCondition::GetSurvivorsToMountain: return board.GetSurvivorsWithNeedsCount() <= 1;
    case WinCondition::None: return board.GetSurvivorsWithNeedsCount() == 0;
    default: return false;
    }
}

void CountDownSurvivors(Game& game)
{
    const bool spawns = GameRules::Rules->Survivors_SpawnRate != LevelDefinitions::SurvivorSpawnRate::None;
    // The next interval is added to what is left, so an overdue remainder shortens it.
    if (--game.turnsUntilNextSurvivor <= 0) {
        game.turnsUntilNextSurvivor += GameRules::GetTurnsUntilNextSurvivor();
        ++game.survivorQueue;
    } else if (spawns && game.survivorQueue <= 0 && BoardIsQuiet(*game.gb)) {
        // Set, not added: after an early arrival a full interval starts.
        game.turnsUntilNextSurvivor = GameRules::GetTurnsUntilNextSurvivor();
        ++game.survivorQueue;
    }
}

void CountDownObstacles(Game& game)
{
    if (game.turnsUntilNextVolcano > 0)
        --game.turnsUntilNextVolcano;
    else
        game.ResetVolcanoChance(false);

    // An overdue crate keeps counting below 0, where GetChanceOfCrate stays at 1, until hadCrate
    // is set.
    if (game.hadCrate && game.turnsUntilNextCrate <= 0)
        game.ResetCrateChance();
    else
        --game.turnsUntilNextCrate;

    if (GameRules::IsEndlessCrateLevel())
        --game.turnsUntilNextEndlessCrate;

    if (game.turnsUntilNextPirate > 0)
        --game.turnsUntilNextPirate;
    else
        game.ResetPirateChance(false);

    if (game.turnsUntilNextMovingCrate > 0)
        --game.turnsUntilNextMovingCrate;
    else
        game.ResetMovingCrateCooldown(false);
}

/// The first time that a survivor calls for land, or for a shelter, the guide explains it.
void ExplainFirstNeed()
{
    PlayerSave& save = *Utils::playerSave;
    // One explanation a turn, land first; if both needs arise together, the shelter waits for a
    // later turn.
    if (GameState::SurvivorsInNeed_Land > 0 && !save.SeenSurvivorInNeed_Land) {
        Utils::Log("Survivors need - Land");
        ShellLink::ShowTutorial(TutorialMessage::SurvivorInNeed_Land1);
        save.SeenSurvivorInNeed_Land = true;
    } else if (GameState::SurvivorsInNeed_Shelter > 0 && !save.SeenSurvivorInNeed_Shelter) {
        Utils::Log("Survivors need - Shelter");
        ShellLink::ShowTutorial(TutorialMessage::SurvivorInNeed_Shelter1);
        save.SeenSurvivorInNeed_Shelter = true;
    }
}

} // namespace

double Game::GetChanceOfVolcano() const
{
    if (hadVolcano || turnsUntilNextVolcano > 0)
        return 0;
    // The test above leaves only 0 or less, so the negated value can serve as an index: 0 gives
    // 0.33, -1 gives 0.5, -2 or lower gives 1.
    return kVolcanoChances[std::min<std::size_t>(-turnsUntilNextVolcano, kVolcanoChances.size() - 1)];
}

double Game::GetChanceOfCrate() const
{
    if (hadCrate || turnsUntilNextCrate >= kCrateChances.size())
        return 0;
    // 2.7 turns left are cut to index 2, a chance of 0.08; an overdue countdown is raised to 0,
    // which makes the crate certain.
    return kCrateChances[static_cast<std::size_t>(std::max(0.0, turnsUntilNextCrate))];
}

// Each call with the counter due draws a new random number. A true result also uses up the
// arrival: the spawn rate is added to the counter, so turns overdue shorten the next wait.
bool Game::ShouldChangeToEndlessCrate()
{
    if (GameRules::Rules->MovingCrates_Allow || turnsUntilNextEndlessCrate > 0)
        return false;
    if (Utils::random.NextDouble() >=
        (turnsUntilNextEndlessCrate < 0 ? kParcelChanceWhenOverdue : kParcelChanceWhenDue))
        return false;
    turnsUntilNextEndlessCrate += GameRules::ENDLESSCRATES_SPAWNRATE;
    return true;
}

void Game::ResetVolcanoChance(bool newGame)
{
    const LevelDefinition& level = *GameRules::Rules;
    // Unlike Restart, this replaces what is left of the countdown and does not add to it.
    if (newGame && level.Volcano_FirstAppear > 0)
        turnsUntilNextVolcano = level.Volcano_FirstAppear;
    else
        turnsUntilNextVolcano = level.Volcano_Cooldown > 0 ? level.Volcano_Cooldown : kNever;
    hadVolcano = false;
}

void Game::ResetCrateChance()
{
    hadCrate = false;
    turnsUntilNextCrate = kNever;
}

void Game::ResetPirateChance(bool newGame)
{
    const LevelDefinition& level = *GameRules::Rules;
    Restart(turnsUntilNextPirate, newGame, Lengthened(level.Pirates_FirstAppear, GameRules::PIRATE_EXTRAFIRSTAPPEAR),
            Lengthened(level.Pirates_Cooldown, GameRules::PIRATE_EXTRACOOLDOWN));
}

void Game::ResetMovingCrateCooldown(bool newGame)
{
    const LevelDefinition& level = *GameRules::Rules;
    Restart(turnsUntilNextMovingCrate, newGame, level.MovingCrates_FirstAppear, level.MovingCrates_Cooldown);
}

void Game::TurnCompleted(bool wasNormalTurn)
{
    GameState::ResetForNextTurn();
    if (!wasNormalTurn)
        return;

    // The needs are updated before BoardIsQuiet and ExplainFirstNeed look at them.
    gb->UpdateSurvivorNeeds();
    gb->UpdateVolcanos();
    gb->HandleTurningTurtles();
    if (GameRules::Rules->IsWhirlpoolLevel)
        --GameState::NextWhirlpoolRotate;
    // Lowered only on levels with orcas. An interval of 3 would make the counter run 2, 1, 0, 2.
    if (GameRules::Rules->Orcas && --GameState::NextOrcaEruption < 0)
        GameState::NextOrcaEruption += GameRules::ORCA_ERUPTTURNS;

    if (!GameState::TutorialIsActive()) {
        CountDownSurvivors(*this);
        CountDownObstacles(*this);
        ForcedSwapTiles.clear();
        tilesMovedThisTurn = tilesRemoved = false;
        ExplainFirstNeed();
    }
    // Comes last, so that whatever it triggers finds the counters already settled.
    Utils::TriggerNormalTurnCompleted();
}

} // namespace Island
