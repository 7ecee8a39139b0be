/*
 * Plays the scripted lessons of the campaign's first fifty levels through the game's own rules and
 * checks that each move works whatever the seed. LessonLevels picks the levels that have a script.
 * FollowLesson starts one on a bare board with a fresh save and a fixed seed, then makes its moves
 * in order and lets the board settle after each. Its checks are fatal assertions inside a helper,
 * which end the helper and not the test, so callers ask HasFatalFailure before they go on.
 */
#include "app/Scenes.h"
#include "dev/Player.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Lessons.h"
#include "dev/board/Staging.h"
#include "engine/scene/Screen.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/LevelDefinitions.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/PowerUpRules.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Dev::LessonMove;
using GameState::TutorialType;
using Power = Utils::SpecialPowerType;

/// Where randomness enters: the tiles that drop in once a lesson's queue has run out, the survivors' looks, hints.
constexpr int kSeeds = 12;
constexpr int kLessonLevels = 50;

Game& game()
{
    return *Utils::game;
}

// Throws on an empty cell, so that a wrong coordinate fails the test with the cell's name instead
// of crashing on a null tile.
Tile& At(Pair cell)
{
    const Ref<Tile> tile = game().gb->GetTile(cell.X, cell.Y);
    if (!tile)
        throw std::runtime_error("no tile at " + cell.ToString());
    return *tile;
}

void Settle()
{
    // Waiting for the player is not enough while waitCounter still runs. The end of the level
    // counts as settled too, since a level that is over would not return to WaitingForUser and the
    // wait would fail.
    ASSERT_TRUE(Dev::Player::WaitUntil([] {
        return (game().CurrentTileState == Game::TileState::WaitingForUser && game().waitCounter <= 0) ||
               !game().LevelIsInPlay();
    }));
}

/// The lesson levels of the campaign, as a player who has seen no lesson meets them.
std::vector<LevelPtr> LessonLevels()
{
    std::vector<LevelPtr> levels;
    for (int number = 1; number <= kLessonLevels; ++number) {
        const LevelPtr level = Dev::FindLevel(LevelDefinitions::kCoreGroup, number);
        // A level's lesson type alone does not qualify it: there must be moves to play, so lessons
        // without a script are left out.
        if (!Dev::LessonMoves(level->TutorialType).empty())
            levels.push_back(level);
    }
    return levels;
}

/// Plays the lesson as the guide shows it, through the board's own rules, and says what went wrong.
void FollowLesson(const LevelPtr& level, int seed)
{
    // The save is replaced before the level starts, so that a lesson already seen in the round
    // before does not count as seen now.
    Utils::playerSave = std::make_shared<PlayerSave>();
    // Both generators are seeded before the board is loaded and the level started, so that
    // whatever is drawn from then on repeats for the same seed.
    Random::SetMasterSeed(seed);
    Utils::random = Random(seed);
    Dev::LoadBareBoard();
    Dev::StartBareLevel(level);
    ASSERT_EQ(GameState::CurrentTutorial(), level->TutorialType);
    Settle();

    for (const LessonMove& move : Dev::LessonMoves(level->TutorialType)) {
        SCOPED_TRACE(fmt::format("turn {}: {} to {}", move.Turn, move.From.ToString(), move.To.ToString()));
        ASSERT_TRUE(game().LevelIsInPlay()) << "won or lost during the lesson";
        // A move names the number of turns completed before it. One written for turn 2 may not be
        // played at 1 or 3, so a move that costs too many or too few turns is noticed at the next
        // step.
        ASSERT_EQ(GameState::TurnsCompleted(), move.Turn);
        switch (move.Type) {
        case LessonMove::Kind::Widen: game().AddExtraTutorialTiles(); break;
        case LessonMove::Kind::Swap: Dev::SwapTiles(move.From, move.To); break;
        case LessonMove::Kind::Power:
            // The target is checked first, so that a wrong cell in the script is reported as such
            // and not as a power-up without effect.
            ASSERT_TRUE(Utils::IsValidTarget(At(move.From), move.Power)) << EnumName(move.Power);
            // As the lesson's step to use it does.
            GameState::nextShuffleIsPredetermined = move.Power == Power::Shuffle;
            game().UsePowerUp(move.Power, At(move.From));
            break;
        }
        Settle();
        // A swap that makes no match is taken back and costs no turn.
        if (move.Type == LessonMove::Kind::Swap) {
            ASSERT_NE(GameState::TurnsCompleted(), move.Turn) << "the swap made no match";
        }
    }
}

TEST(TutorialLevels, EveryLessonLiesWithinTheFirstFiftyInItsOrder)
{
    using namespace LevelDefinitions;
    const auto typeOf = [](int number) { return Dev::FindLevel(kCoreGroup, number)->TutorialType; };
    EXPECT_EQ(typeOf(1), TutorialType::Core);
    EXPECT_EQ(typeOf(LevelDiamondCratesUnlocked()), TutorialType::Diamonds);
    EXPECT_EQ(typeOf(LevelVIPsUnlocked()), TutorialType::VIPs);
    const int powers[] = {LevelPowerUnlocked_Dynamite(), LevelPowerUnlocked_Shuffle(), LevelPowerUnlocked_Magnet(),
                          LevelPowerUnlocked_Rocket()};
    const TutorialType lessons[] = {TutorialType::Special_Dynamite, TutorialType::Special_Shuffle,
                                    TutorialType::Special_Magnet, TutorialType::Special_Rocket};
    // The two lists are matched by position. The strict comparison also rules out two power-ups
    // unlocked by the same level, which could hold only one of their lessons.
    for (std::size_t i = 0; i < std::size(powers); ++i) {
        EXPECT_EQ(typeOf(powers[i]), lessons[i]) << powers[i];
        if (i > 0) {
            EXPECT_LT(powers[i - 1], powers[i]);
        }
    }
    std::vector<TutorialType> taught;
    for (const LevelPtr& level : LessonLevels())
        taught.push_back(level->TutorialType);
    // Exactly one level may teach each of these: 0 would mean that the lesson is missing, 2 that
    // the player meets it twice.
    EXPECT_EQ(std::ranges::count(taught, TutorialType::FreeShelter), 1);
    EXPECT_EQ(std::ranges::count(taught, TutorialType::Food), 1);
}

TEST(TutorialLevels, EveryScriptedMoveOfEveryLessonWorksOnEverySeed)
{
    for (const LevelPtr& level : LessonLevels()) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(fmt::format("level {}, {}, seed {}", level->LevelNumber, EnumName(level->TutorialType), seed));
            FollowLesson(level, seed);
            // After a failed step the board stands at some point in the middle of the lesson, so
            // the checks below would only add misleading failures.
            if (HasFatalFailure())
                return;

            switch (level->TutorialType) {
            case TutorialType::Food:
                // Four on land make food, and four more with that tile, which sinks to the bottom, a shelter.
                EXPECT_TRUE(At({5, 0}).HasFood()) << Dev::DescribeBoard();
                EXPECT_TRUE(At({5, 0}).HasShelter());
                break;
            // The lesson's shuffle is predetermined and has to leave the player a choice of moves,
            // not just one.
            case TutorialType::Special_Shuffle: EXPECT_GE(game().CountMatchesAvailable(), 2); break;
            case TutorialType::Core:
            case TutorialType::FreeShelter:
            case TutorialType::Diamonds:
            case TutorialType::Special_Dynamite:
                // The turn script ends these lessons itself.
                EXPECT_EQ(GameState::CurrentTutorial(), TutorialType::None);
                break;
            default: break;
            }
            EXPECT_TRUE(game().LevelIsInPlay());
        }
    }
}

TEST(TutorialLevels, TheFirstLessonIsNotWonEarlyAndBringsHomeAFewSurvivors)
{
    const LevelPtr first = Dev::FindLevel(LevelDefinitions::kCoreGroup, 1);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        FollowLesson(first, seed);
        ASSERT_FALSE(HasFatalFailure());
        // The lesson is over here but the level must not be. It is then played to its end to see
        // that it is won and how many survivors that brings home.
        ASSERT_TRUE(game().LevelIsInPlay());
        Dev::FinishLevel();
        EXPECT_EQ(GameState::GameOverReason, GameState::EndGameReason::MissionWon);
        EXPECT_GE(Rescues::SurvivorCount(), 3);
        EXPECT_LE(Rescues::SurvivorCount(), 11);
    }
}

TEST(TutorialLevels, EachPowerUpLessonShowsItsPowerUpsCard)
{
    Screen::SetSize(540, 960);
    // The cards belong to the game's interface, which the bare board of the other tests does
    // without, so the whole scene is built and given a second to start.
    Scene::Load(App::BuildGameScene);
    Testing::StepSeconds(1);
    const std::pair<TutorialType, Power> lessons[] = {{TutorialType::Special_Dynamite, Power::Dynamite},
                                                      {TutorialType::Special_Shuffle, Power::Shuffle},
                                                      {TutorialType::Special_Magnet, Power::Magnet},
                                                      {TutorialType::Special_Rocket, Power::Rocket}};
    for (const LevelPtr& level : LessonLevels()) {
        for (const auto& [lesson, power] : lessons) {
            if (level->TutorialType != lesson)
                continue;
            ASSERT_TRUE(LevelDefinitions::SetRules(-1, level));
            // The buttons are set up again after each change of rules, since they would otherwise
            // still show the level before.
            Utils::gameUI->SetupSpecialButtons(false);
            const Ref<Node> card = Utils::gameUI->GetSpecialPowerTransform(power);
            // A missing card is tested for before it is used, so it fails the check instead of
            // crashing.
            EXPECT_TRUE(card && card->ActiveSelf()) << level->LevelNumber;
        }
    }
}

} // namespace
} // namespace Island
