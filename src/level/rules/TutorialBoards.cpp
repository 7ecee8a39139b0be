/*
 * Holds the scripted boards of the tutorials and applies them to a level about to be played.
 * GetTutorialToRun decides whether the lesson still runs, ApplyTutorialPatches writes the matching
 * tokens into the layout, and SetupTileQueue adds the scripted drops. The patches have to be in
 * place before the layout is copied into the tile queue, and the drops have to be added after it.
 */
#include "engine/core/Strings.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island::LevelDefinitions {
namespace {

using GameState::TutorialType;

// A patch that gives only three values puts the same token down both times, because TokenOnceSeen
// then defaults to Token.
struct Patch {
    int X;
    int Y;
    const char* Token;
    /// For a player who has had the tutorial.
    const char* TokenOnceSeen = Token;
};

/// A tutorial that is played on a board of its own.
struct TutorialBoard {
    TutorialType Type;
    /// Null for a tutorial that runs every time.
    bool PlayerSave::*Seen;
    std::vector<Patch> Patches;
    /// The tiles that drop in, separated by blanks.
    const char* Drops = "";
};

// clang-format off
const TutorialBoard* FindBoard(TutorialType type)
{
    using enum TutorialType;
    // Static, so the pointer that is returned stays valid after the call.
    static const TutorialBoard boards[] = {
        {Core, nullptr, {},
         "2 2 1 3 2 2 1 1S1 3 1 2 3 1 3 4 1 "
         "1S2 3 2 4 3 1 2 1 3 4 3 1 1 4 1 2 "
         "1 1 3 3 2 1S3 2 3 2 2 4 4 3 1 1 2 "
         "5 4 3 1 3 1 2 3"},
        {FreeShelter, nullptr, {{3, 4, "4S1"}, {4, 1, "5S2"}, {6, 3, "2S3"}}, "1 2 2 3 3 3 1S4 3 3 2 2 3 3 1 3"},
        {Food, nullptr, {{3, 2, "4S1"}, {5, 2, "4S2"}, {6, 4, "1S3"}}},
        {Diamonds, &PlayerSave::SeenDiamondCrates, {{4, 3, "-1", "2"}}, "2 1 3 1 2 3 1 1 1"},
        {Special_Dynamite, &PlayerSave::SeenSpecial_Dynamite,
         {{4, 4, "4S1", "3"}, {3, 4, "2", "1S1"}, {6, 4, "1", "1S2"}}, "1 1 1S3"},
        {Special_Shuffle, &PlayerSave::SeenSpecial_Shuffle, {{6, 0, "1S1", "1"}}},
        {Special_Magnet, &PlayerSave::SeenSpecial_Magnet,
         {{3, 3, "1S1", "1S4"}, {5, 2, "1S2", "1S5"}, {5, 4, "1S3", "1S6"}}},
        {Special_Rocket, &PlayerSave::SeenSpecial_Rocket, {}},
    };
    const auto* found = std::ranges::find(boards, type, &TutorialBoard::Type);
    return found == std::end(boards) ? nullptr : found;
}
// clang-format on

/// Once its tutorial is over, the shuffle level has these in place of its one scripted survivor.
constexpr int kShuffleLevelSurvivors = 2;

// The pieces of the literal are joined as they stand, so the blank at the end of the first
// matters: without it "1" and "2" would become the single token "12".
constexpr const char* kPreviewDrops = "3 2 1 1 4 3 3 3 1 2 3 2 4 3 1 1 "
                                      "2 3 3 1 1 1 2S1 3 2 4 2 3 1 3";
constexpr const char* kLongPreviewDrops = "2 1 2 4 3 1 2 3 2S2 3 2 2 3 3 2 2 "
                                          "3S3 2 1 3 5 3 1 6 2 3 1 4 5 7 5 4 "
                                          "3 3 2 3 1 2 1 4 3 4 3 2";

void Enqueue(LevelDefinition& level, std::string_view tokens)
{
    std::ranges::move(Strings::SplitNonEmpty(tokens, ' '), std::back_inserter(level.TileQueue));
}

} // namespace

TutorialType GetTutorialToRun(const LevelDefinition& level)
{
    const TutorialBoard* board = FindBoard(level.TutorialType);
    // A tutorial runs if it has a board and its flag is either absent or still false in the save.
    const bool runs = board && !(board->Seen && *Utils::playerSave.*board->Seen);
    return runs ? level.TutorialType : TutorialType::None;
}

void ApplyTutorialPatches(LevelDefinition& level, bool seen)
{
    const TutorialBoard* board = FindBoard(level.TutorialType);
    if (!board)
        return;
    // Tokens are written in both cases, so a level object that was patched for the lesson is put
    // right on replay. For Diamonds, cell (4, 3) holds "-1" during the lesson and "2" afterwards.
    for (const Patch& patch : board->Patches)
        level.Layout[patch.X][patch.Y] = seen ? patch.TokenOnceSeen : patch.Token;
    if (level.TutorialType == TutorialType::Special_Shuffle)
        level.Survivors_StartCount_Normal = seen ? kShuffleLevelSurvivors : 0;
}

void SetupTileQueue(LevelDefinition& level)
{
    // This asks for the running tutorial, not the level's type, so a replay without the lesson
    // gets no scripted drops.
    const TutorialBoard* board = FindBoard(GameState::CurrentTutorial());
    // A board with no drops, such as Food, goes on to the preview check.
    if (board && *board->Drops) {
        Enqueue(level, board->Drops);
    } else if (IsPreviewLevel(level.LevelNumber)) {
        Enqueue(level, kPreviewDrops);
        if (Utils::TestMode_AppPreviewMode_IsUAVideo)
            Enqueue(level, kLongPreviewDrops);
    }
}

} // namespace Island::LevelDefinitions
