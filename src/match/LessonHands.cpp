/*
 * Keeps two constant tables, the scripted swaps and the power-up uses, and looks rows up in them.
 * A swap is found by what shows its hand: a lesson and turn, the step whose Next was pressed, or
 * the lesson whose blast has settled. A power-up row is found by its lesson alone. The lookups
 * return pointers into the tables, which last as long as the program, so callers never free them.
 */
#include "match/LessonHands.h"

#include <algorithm>

namespace Island::LessonHands {
namespace {

using enum GameState::TutorialType;
using Step = TutorialMessage;
using Power = Utils::SpecialPowerType;

// clang-format off
constexpr Swap kSwaps[] = {
    {Core, 0, {4, 1}, {4, 0}, ShownBy::Next, Step::Match3, "Game/Great"},
    {Core, 1, {3, 1}, {3, 0}, ShownBy::Next, Step::MergeTiles, "Game/GoodJob"},
    {Core, 2, {2, 2}, {3, 2}, ShownBy::Turn, Step::None, "Game/Perfect"},
    {Core, 3, {4, 2}, {4, 1}, ShownBy::Next, Step::Survivor1},
    {Core, 4, {3, 2}, {3, 1}},
    {Core, 5, {4, 0}, {3, 0}},
    // The steps before these two widen the board, which counts as a turn.
    {Core, 7, {4, 2}, {4, 3}, ShownBy::Next, Step::Match4LifeRaft},
    {Core, 9, {5, 1}, {5, 0}, ShownBy::Next, Step::Match4Shelter},

    {FreeShelter, 0, {3, 4}, {3, 3}, ShownBy::Next, Step::FreeShelter2},
    {FreeShelter, 1, {3, 3}, {4, 3}},
    {FreeShelter, 2, {4, 1}, {4, 0}},

    {Diamonds, 0, {4, 5}, {4, 4}, ShownBy::Next, Step::FirstCrate2},
    {Diamonds, 1, {5, 3}, {4, 3}},
    {Diamonds, 2, {6, 3}, {5, 3}},

    {Food, 0, {4, 3}, {4, 2}, ShownBy::Next, Step::Food_CreateFood},
    {Food, 1, {4, 2}, {5, 2}, ShownBy::Next, Step::Food_CreateShelter},

    {Special_Dynamite, 0, {4, 3}, {4, 2}, ShownBy::Blast},
};
// clang-format on

const PowerUse kPowerUses[] = {
    {Special_Dynamite, Power::Dynamite, &GameState::ItemsUsed_Dynamite, {4, 3}},
    {Special_Shuffle, Power::Shuffle, &GameState::ItemsUsed_Shuffle, {4, 2}},
    {Special_Magnet, Power::Magnet, &GameState::ItemsUsed_Magnet, {4, 3}},
    {Special_Rocket, Power::Rocket, &GameState::ItemsUsed_Rocket, {4, 3}},
    {Special_Rocket_OLD, Power::RocketOLD, nullptr, {4, 4}},
};

// The first row that passes wins, so table order decides between several that fit. The end of the
// array becomes null.
template <class Test>
const Swap* FindSwap(Test test)
{
    const auto* found = std::ranges::find_if(kSwaps, test);
    return found == std::end(kSwaps) ? nullptr : found;
}

} // namespace

std::span<const Swap> Swaps()
{
    return kSwaps;
}

std::span<const PowerUse> PowerUses()
{
    return kPowerUses;
}

const Swap* SwapOnTurn(GameState::TutorialType tutorial, int turn)
{
    // The turn alone is not enough: Core's turn 0 has a row, but Next shows it, so this returns
    // null there. Core's turn 2 gives the swap from {2, 2} to {3, 2}.
    return FindSwap([&](const Swap& swap) {
        return swap.Shown == ShownBy::Turn && swap.Tutorial == tutorial && swap.Turn == turn;
    });
}

const Swap* SwapAfterNext(TutorialMessage step)
{
    // Rows shown by a turn leave Step at None, so without the test of Shown a search for None
    // would return one of them.
    return FindSwap([&](const Swap& swap) { return swap.Shown == ShownBy::Next && swap.Step == step; });
}

const Swap* SwapAfterBlast(GameState::TutorialType tutorial)
{
    return FindSwap([&](const Swap& swap) { return swap.Shown == ShownBy::Blast && swap.Tutorial == tutorial; });
}

const PowerUse* FindPowerUse(GameState::TutorialType tutorial)
{
    // The row found may still have a null Uses, as Special_Rocket_OLD does, so test that before
    // reading the count.
    const auto* found = std::ranges::find(kPowerUses, tutorial, &PowerUse::Tutorial);
    return found == std::end(kPowerUses) ? nullptr : found;
}

} // namespace Island::LessonHands
