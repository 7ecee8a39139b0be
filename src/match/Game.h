#pragma once

#include "foundation/Utils.h"
#include "match/MatchSet.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
} // namespace Engine

namespace Island {

class CameraController;
enum class RoomFor : std::uint8_t;
class GameBoard;
class Person_Game;
class Power_Dynamite;
class Power_FlyingSurvivors;
class Power_Magnet;
class Power_Rockets;
class Power_Shuffle;
class TextEffect;
class Tile;
enum class TutorialMessage : int;

/// The in-level controller, Utils::game: a state machine that carries a level from its first board to its end.
///
/// A turn is: swap, match, drop and refill until nothing matches, eruptions, moving tiles, and the turn's end.
class Game : public Component {
public:
    ENGINE_NESTED_ENUM(TileState, Setup, RemovingMatches, DroppingTiles, SwappingTiles, ForcedSwappingTiles,
                       ReversingSwap, SurvivorRescueInProgress, WaitingForUser, WaitingForUser_SpecialAction, Shuffling,
                       GameOver_Scoring, GameOver, Paused, SpecialAction_Magnet, SpecialAction_Dynamite,
                       SpecialAction_Rockets, TileAboutToErupt, SurvivorsFlying);

    /// A countdown of so many turns does not run out.
    static constexpr int kNever = std::numeric_limits<int>::max();

    /// Seconds for which a board without any move is left to be seen before the level ends.
    static constexpr float kForcedEndDelay = 3.5f;
    /// Where the messages that count something down appear.
    static constexpr Vec3 kMessagePosition{0, 50, -0.95f};
    /// Where a bonus crate's sparkles burst under the top bar, behind the words that announce the crate.
    static constexpr Vec3 kBonusCrateSparkles{0, -175, -0.95f};

    Game() { Utils::game = this; }

    // The state machine (Game.cpp, GameStates.cpp, GamePlayerTurn.cpp)

    /// Asking for WaitingForUser may lead to a shuffle, a rotation or the level's end in its place.
    void ChangeState(TileState newState, bool preventSuggestionCounterReset = false);
    Routine ChangeStateWithDelay(TileState newState, float delay);
    /// False before the first board is ready, during the offer to continue, and once the level has ended.
    bool LevelIsInPlay() const;
    void UpdateAnimationSpeed(float speed);
    void UpdateCameraPositionAndZoom(bool animate);
    /// While something stands where the board would be, the board keeps above `floor`, in interface units above the
    /// screen's centre, and moves there at once when that changes; none gives the board back its place.
    void KeepBoardAbove(RoomFor holder, std::optional<float> floor);
    /// As above, moving at `speed` moves per second, to keep pace with what comes.
    void KeepBoardAbove(RoomFor holder, std::optional<float> floor, float speed);
    /// How long a message on `thisEffect` must wait for the board's other messages.
    float GetTextEffectDelay(Ref<TextEffect> thisEffect) const;
    /// Takes the board's messages away, shown or still waiting: they belong to the level that is left.
    void HideMessages();

    // The board's messages (GameMessages.cpp)

    /// The messages that rise from the middle of the board.
    std::array<Ref<TextEffect>, 4> BoardMessages() const;
    /// A message that comes into view while another still shows stands clear below it.
    void StandClearOfOtherMessages(TextEffect& shown);
    /// A message that comes into view stands above the thumbs-up of a rescued survivor, whose tile may still fall,
    /// or else below it.
    void StandClearOfCheers(TextEffect& shown);
    /// The messages on show move out of the way of a thumbs-up that comes over them, or falls onto them.
    void KeepMessagesClearOfCheers();
    /// The thumbs-up bubbles on show with the faces under them, in the interface's units, each grown by `gap`.
    std::vector<Rect> CheersInInterface(float gap);
    /// The messages keep clear of the thumbs-up that `rescued` gives.
    void Cheer(Ref<Person_Game> rescued) { cheering.push_back(rescued); }
    /// From now on, `warning` shows the turns left as they are now.
    void KeepTurnWarning(Ref<TextEffect> warning);
    /// A warning of the turns left goes as soon as the turns counter no longer says what it says.
    void WithdrawStaleTurnWarning();

    // Touch and swap (GameTouch.cpp)

    void HandleTileTouch();
    /// The board takes touches only where it stays: a press or a drag while its camera moves or zooms would land on
    /// another tile than the one under the finger by the time it is still.
    bool BoardIsSettled() const;
    static Ref<Tile> GetTouchedTile(const Camera& camera, Vec2 touchPosition, Layer layer);
    static bool TilesAreAdjacent(const Tile& t1, const Tile& t2);
    /// Swaps UserTile1 and UserTile2.
    void StartUserSwap();
    void StartSwap(Ref<Tile> tile1, Ref<Tile> tile2);
    void StartReverseSwap();
    void ClearUserSelection();
    void ClearActiveTouch();
    Routine WiggleTile(Ref<Tile> t);

    // Matches (GameMatches.cpp)

    /// Rebuilds `matches`, and deals their damage. Also true when only an ice sheet has reached the bottom.
    bool CheckForMatches(bool isSetup, bool allowBottomRowRemovalCheck);
    void CheckForVerticalMatches();
    void CheckForHorizontalMatches();
    void CheckForTileDamage();
    void RemoveMatches(bool isSetup);

    // Refill (GameRefill.cpp)

    void ReplaceTiles();
    Routine ReplaceTilesWithDelay();
    /// Grows the board if its schedule says so.
    void AddExtraTiles();
    static int GetRandomTileType();
    /// Makes the tile for a cell; the caller adds it to the board. The type may be Tile::kNoType, for any.
    Ref<Tile> ActivateTile(int x, int y, int type, double volcanoChance, double crateChance, float minimumY);
    /// Pushes a pirate ship or moving debris into the bottom row.
    bool AddTileToRandomColumn(int tileType);
    static bool CanAddHeart();

    // Countdowns and the turn's end (GameTurns.cpp)

    double GetChanceOfVolcano() const;
    double GetChanceOfCrate() const;
    bool ShouldChangeToEndlessCrate();
    void ResetVolcanoChance(bool newGame);
    /// No crate comes until a combo earns one.
    void ResetCrateChance();
    void ResetPirateChance(bool newGame);
    void ResetMovingCrateCooldown(bool newGame);
    /// Only a player's turn ages the board; a power-up does not.
    void TurnCompleted(bool wasNormalTurn);

    // Set-up (GameSetup.cpp)

    /// For the level that is current, after GameState::Reset. Unless `readyToStart` the board is only shown.
    void SetupNewGame(bool readyToStart);
    void SetupNewBoard();
    void AddExtraTutorialTiles();

    // Hints (GameHints.cpp)

    /// Also chooses SuggestedMatch. A swap that matches both of its tiles counts twice.
    int CountMatchesAvailable();
    void UpdateSuggestedTileList(const std::vector<Ref<Tile>>& matchList, Ref<Tile> matchTile, Ref<Tile> swapTile);
    int GetObstaclePriorityScore(const std::vector<Ref<Tile>>& matchList, Ref<Tile> matchTile,
                                 Ref<Tile> swapTile) const;
    void HighlightSuggestedMatch();
    void ClearSuggestedMatch();

    // Shuffles and the whirlpool (GameShuffles.cpp)

    /// For a board without a move. False when no arrangement has one.
    bool ShuffleBoard();
    /// The shuffle power-up.
    Routine TornadoShuffleBoard();
    bool CheckForWhirlpoolRotate();
    void RotateBoard(float waitTime);

    // Aids for recording videos and for checking the tiles' art (GamePreview.cpp)

    Routine AppPreviewAutoSwap();
    /// 0 to 9 choose a pattern; -1 and -2 raise and lower it; -3 shows or hides the other tiles.
    void TestTileLayouts(int format);
    /// Sets UserTile1 and UserTile2 to the first move found, without starting it.
    bool TestIfMatchesAvailableAndMakeSwap();
    int GetTypeID(int x, int y) const;
    static bool TestMatch(int type1, int type2, int type3, int type4, int type5);

    // The level's end (ending/GameEnding.cpp)

    bool CheckForGameWon() const;
    /// Whether the level's limit is used up. It tolls the bell if so.
    bool CheckForGameOver() const;
    int GetDistanceFromGoal() const;
    /// A level without an objective offers one continue, and the others any number.
    static bool CanContinue();
    /// A loss that is not forced becomes an offer to continue, where there is one. A level ends only once.
    void GameOver(bool gameWon, bool forcedGameOver, float forcedDelay, bool cancelledContinue);
    void ResumeGameAfterContinueScreen(bool didContinue);
    void GameQuit();
    void SurvivorRescued();
    Routine ShowGameOverScreen(float delay, bool quit);
    /// For a game that is leaving: the end screen that a level's end still waits for shows at once, so that what the
    /// level won is counted and saved before the game goes.
    void ShowPendingGameOverScreenNow();
    void Utils_SurvivorDied(Vec3 survivorWorldPosition);

    // Eruptions (powers/GameEruptions.cpp)

    void UpdateOrcas();
    bool CheckForVolcanoAndAnimalEruptions() const;
    void ShowEruptions();

    // Moving tiles (powers/GameMovingTiles.cpp)

    /// Sets up this turn's moves and arrivals, once. True when there are any to show.
    bool HandleMovingTiles();
    /// Removes what has sailed off the top of the board. True when a pirate ship was among it.
    bool CheckForPiratesAtTop();

    // Power-ups (powers/GamePowerUps.cpp)

    /// Spends the selected power-up on the tile, if it may be used there.
    void HandleUsingSpecial(Ref<Tile> tile);
    /// Only the effect, on a valid target.
    void UsePowerUp(Utils::SpecialPowerType type, Tile& tile);
    /// Breaks off the power-ups' shows and the eruptions.
    void HideEffects();

    // Blasts and what they break (powers/GameDamage.cpp)

    /// Pays out what the tile holds. The caller removes it.
    void BreakTile(Ref<Tile> tile);
    /// Whoever stands on it dies. The tile may be none.
    void DestroyTile(Ref<Tile> tile);
    void ShowExplosionEffect(Ref<Tile> tile);
    /// `mineTile`, which may be none, loses its mines.
    void DamagePirateFromMine(Ref<Tile> pirate, Ref<Tile> mineTile, int damage);
    void DamageTileFromRocket(Ref<Tile> tile);

    // The scene's parts

    Ref<Camera> Camera_Game;
    Ref<Island::CameraController> CameraController;
    Ref<SlicedSprite> FlashScreen;
    Ref<ParticleSystem> ComboCrateSparkleBurst;
    Ref<Power_Dynamite> SE_Dynamite;
    Ref<Power_Magnet> SE_Magnet;
    Ref<Power_Rockets> SE_Rockets;
    Ref<Power_Shuffle> SE_Shuffle;
    Ref<Power_FlyingSurvivors> SE_FlyingSurvivors;
    Ref<TextEffect> TE_NoMoreMatches;
    Ref<TextEffect> TE_WinConditionProgress;
    Ref<TextEffect> TE_LoseConditionProgress;
    Ref<TextEffect> TE_WhirlpoolWarning;
    Ref<GameBoard> gb;

    // What is to arrive on the board

    int turnsUntilNextVolcano = 0;
    double turnsUntilNextCrate = 0;
    double turnsUntilNextSurvivor = 4;
    double turnsUntilNextPirate = 6;
    double turnsUntilNextMovingCrate = 0;
    double turnsUntilNextEndlessCrate = 0;
    /// Survivors who wait for a new tile. Those of the level's layout take it below 0.
    int survivorQueue = 0;
    bool dontAddSurvivorsNextTileDrop = false;
    /// One has come since its countdown was restarted.
    bool hadVolcano = false;
    bool hadCrate = false;
    int lastMovingTileSpawnColumn = -1;

    // The turn

    TileState CurrentTileState = TileState::Setup;
    /// The progress of the present state, from 0 to 1.
    float stateCounter = 0;
    /// Seconds for which the machine stands still.
    float waitCounter = 0;
    /// False while a power-up or a shuffle is resolved.
    bool normalTurn = true;
    /// The last swap was reversed.
    bool cancelledTurn = false;
    bool tilesMovedThisTurn = false;
    /// By a forced move, so a refill is due.
    bool tilesRemoved = false;
    std::vector<MatchSet> matches;
    Ref<Tile> UserTile1;
    Ref<Tile> UserTile2;
    /// The tiles that the board moves by itself.
    std::vector<Ref<Tile>> ForcedSwapTiles;
    /// The target of the power-up in use.
    Ref<Tile> SpecialActionTile;

    // Rates of stateCounter, a second

    float gameSpeed = 1;
    float matchSpeed = 4;
    float swapSpeed = 5;
    float forcedSwapSpeed = 4;
    float dropSpeed = 2;
    float shuffleSpeed = 1.5f;
    /// Seconds before shuffled tiles start to move.
    float shuffleWiggleCounter = 0;

    // The pointer

    bool touch_currentlyValid = true;
    Ref<Tile> touch_startingTile;
    Ref<Tile> touch_currentTile;
    /// By the previous tap.
    Ref<Tile> touch_lastTileSelected;

    // Tutorials

    /// While either is set, no other tile takes a touch.
    Ref<Tile> TutorialTile1;
    Ref<Tile> TutorialTile2;
    /// Shown when play next returns to the player. No crate or volcano comes until then.
    TutorialMessage queuedMessage{};

    // The hint

    float counterUntilMatchSuggestion = 0;
    float lessonIdleSeconds = 0;
    float timeUntilMatchSuggestion = 6;
    int SuggestedTileScore = 0;
    std::vector<Island::SuggestedMatch> SuggestedMatchesList;
    /// Also the auto-player's next swap.
    std::optional<Island::SuggestedMatch> SuggestedMatch;

    // The warning of the turns left that is on show, and the turns that it counts

    Ref<TextEffect> turnWarning;
    int turnWarningTurns = 0;
    /// The rescued survivors whose thumbs-up may still show, which the board's messages keep clear of.
    std::vector<Ref<Person_Game>> cheering;

    // The preview of tile patterns

    std::vector<Ref<Tile>> testTiles;
    bool testTiles_ShowNotInPattern = true;
    int testTiles_Type = 9;

protected:
    void Awake() override;
    void Update() override;

private:
    void Utils_MenuRefresh(bool startupRefresh);
    void ToggleAutoPlay();
    void SwapAutomatically();

    // One frame of each state (GameStates.cpp)

    void StepState();
    /// Moves stateCounter on, and says whether it has reached 1.
    bool Count(float rate);
    void StepRemovingMatches();
    void StepSwapping();
    void StepReversingSwap();
    void StepDropping();
    void StepForcedSwapping();
    void StepWaitingForUser();
    void StepShuffling();
    void StepDynamite();
    void StepAboutToErupt();
    void StepSurvivorsFlying();
    void StartRemovingMatches();
    void StartDropping();
    void EndTurn(bool wasNormalTurn);

    // The return to the player (GamePlayerTurn.cpp)

    void ReturnToPlayer(bool preventSuggestionCounterReset);
    void RunTutorialStep();
    void AnnounceProgress(bool tutorialWasActive);
    void HandleNoMoves();

    bool LevelHasEnded() const;
    void StopPlay();

    /// The loss that a continue would undo came from a pirate ship, which has left a hole in the board.
    bool lostToShip = false;
};

} // namespace Island
