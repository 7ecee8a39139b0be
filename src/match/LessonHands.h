#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "level/rules/GameState.h"
#include "match/ShellLink.h"

#include <span>

/// Where the hands of the lessons on the board point: the swaps that they ask for and the tiles that a power-up is
/// used on. The guide shows them; the auto-players that follow a lesson without a guide read them too.
namespace Island::LessonHands {

/// What shows a swap's hand.
enum class ShownBy {
    /// The lesson's turn script, as the board starts waiting.
    Turn,
    /// The Next button of `Swap::Step`.
    Next,
    /// The dynamite, once its blast has settled.
    Blast,
};

struct Swap {
    GameState::TutorialType Tutorial;
    /// Completed turns when the board waits for it.
    int Turn;
    Pair From, To;
    ShownBy Shown = ShownBy::Turn;
    TutorialMessage Step = TutorialMessage::None;
    /// The word of praise once it has matched, if any.
    const char* Praise = nullptr;
};

/// A lesson that has the player use a power-up.
struct PowerUse {
    GameState::TutorialType Tutorial;
    Utils::SpecialPowerType Taught;
    /// How often it has been used in this level. A lesson without a count does not restrict the cards, and shows
    /// no step.
    const int* Uses;
    /// The cell that the hand points at.
    Pair Target;
};

/// Each lesson's in the order that they are due.
std::span<const Swap> Swaps();
std::span<const PowerUse> PowerUses();

/// Null where there is none.
const Swap* SwapOnTurn(GameState::TutorialType tutorial, int turn);
const Swap* SwapAfterNext(TutorialMessage step);
const Swap* SwapAfterBlast(GameState::TutorialType tutorial);
const PowerUse* FindPowerUse(GameState::TutorialType tutorial);

} // namespace Island::LessonHands
