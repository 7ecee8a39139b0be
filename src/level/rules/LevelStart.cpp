/*
 * Picks a level for each way of playing and makes it the current one. The Load functions find the
 * level and hand it to SetRules, which records the kind of play, clears the board, prepares the
 * level in place and then publishes it as GameRules::Rules. The steps in SetRules build on each
 * other: the tutorial settles the layout, the layout settles the cells and the start of the tile
 * queue, and scripted drops go behind that.
 */
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "live/EventDefinitions.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"

namespace Island::LevelDefinitions {
namespace {

constexpr int kNoEvent = -1;

// The patches depend on whether a tutorial became active, so this has to be set first. A level
// whose tutorial doesn't run gets the board for players who have seen it.
void StartTutorial(LevelDefinition& level)
{
    GameState::EndCurrentTutorial();
    GameState::SetActiveTutorial(GetTutorialToRun(level));
    ApplyTutorialPatches(level, !GameState::TutorialIsActive());
}

} // namespace

bool LoadNextCoreLevel()
{
    // With a progress of 12 this asks for level 13.
    return SetRules(kNoEvent, GetRules(kCoreGroup, Utils::playerSave->GetLevelGroupProgress(kCoreGroup) + 1));
}

bool LoadTouristLevel()
{
    return SetRules(kNoEvent, GetRules(kTouristGroup, 1));
}

bool LoadEventLevel()
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    return event && SetRules(event->EventID, GetRules(kEventGroup, event->GetRandomLevelNumber()));
}

bool LoadDailyChallengeLevel(int levelNumber, DateTime challengeDate, int challengeIndex)
{
    return SetRules(kNoEvent, GetRules(kCoreGroup, levelNumber), true, challengeDate, challengeIndex);
}

bool LoadEditorLevel(LevelPtr level)
{
    if (!level)
        return false;
    Utils::Log("Loading Editor Level");
    level->IsTestLevel = true;
    return SetRules(kNoEvent, std::move(level));
}

bool SetRules(int eventID, LevelPtr level, bool isDailyChallenge, DateTime challengeDate, int challengeIndex)
{
    // Nothing has been changed yet, so after a failed load the previous rules and board still
    // stand.
    if (!level)
        return false;
    GameRules::DailyChallengeDate = challengeDate;
    GameRules::EventID = eventID;
    GameRules::IsDailyChallengeLevel = isDailyChallenge;
    GameRules::DailyChallengeLevelIndex = challengeIndex;

    GameBoard& board = *Utils::game->gb;
    board.ClearBoard();
    GameBoard::ClearActiveTiles(board.ActiveTiles);

    StartTutorial(*level);
    SetupActiveTiles(*level);
    SetupTileQueue(*level);

    // The pointer is moved away here, so work on the level itself has to come before this.
    GameRules::Rules = std::move(level);
    GameRules::ApplyAutoHelpers();
    GameState::blockSpecialPowerButton = GameState::ActiveTutorialIsSpecialPower();
    return true;
}

void SetupActiveTiles(LevelDefinition& level)
{
    GameBoard& board = *Utils::game->gb;
    // The queue is rebuilt from the layout, column by column. Without the clearing, a level
    // started again would keep its old tokens in front.
    level.TileQueue.clear();
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x) {
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y) {
            const std::string& token = level.Layout[x][y];
            board.ActiveTiles[x][y] = !token.empty();
            if (!token.empty())
                level.TileQueue.push_back(token);
        }
    }
    board.UpdateActiveMinMax();
    level.IslandGrowth = GetGrowthSchedule(level.GrowthType);
}

} // namespace Island::LevelDefinitions
