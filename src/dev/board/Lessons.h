#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "level/rules/GameState.h"

#include <span>

/// What a player who follows the guide does in each lesson on the board.
namespace Dev {

struct LessonMove {
    enum class Kind {
        /// The swap that the guide's hand shows.
        Swap,
        /// The guide's step widens the board before its hand shows the next swap.
        Widen,
        /// The power-up, bought for nothing, used on the tile that the hand taps.
        Power,
    };

    Kind Type;
    /// Completed turns when the move is due.
    int Turn;
    Common::Pair From{}, To{};
    Island::Utils::SpecialPowerType Power = Island::Utils::SpecialPowerType::None;
};

/// In order; empty for a tutorial that is not played on the board.
std::span<const LessonMove> LessonMoves(Island::GameState::TutorialType tutorial);

/// The lesson's swap or widening that is due on a board waiting for the player, where the guide shows nothing; the
/// power-ups are left to the caller. Null when nothing is due: the game's own auto-play then ends the lesson.
const LessonMove* DueLessonMove();
/// Makes that move, as the guide would have the player do, straight through the board.
bool TakeLessonMove();

} // namespace Dev
