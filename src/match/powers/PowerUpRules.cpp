/*
 * Decides where a power-up may be used, what it costs and whether the level allows it. The rules
 * sit in two tables, one of prices and one of refusals, and the functions look up the entries for
 * the given type. A new power-up therefore mostly needs new rows: without a price row it costs
 * nothing, and without a refusal row it is accepted on every tile.
 */
#include "match/powers/PowerUpRules.h"

#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/Power_Rockets.h"

namespace Island::Utils {
namespace {

using Power = SpecialPowerType;
using Tutorial = GameState::TutorialType;

struct Price {
    Power Type;
    int Diamonds;
    Tutorial FreeDuring;
};

constexpr Price kPrices[] = {
    {Power::Dynamite, 800, Tutorial::Special_Dynamite},     {Power::Shuffle, 1200, Tutorial::Special_Shuffle},
    {Power::RocketOLD, 1800, Tutorial::Special_Rocket_OLD}, {Power::Rocket, 1800, Tutorial::Special_Rocket},
    {Power::Magnet, 1800, Tutorial::Special_Magnet},
};

// Measures a square, so diagonals count: with a reach of 1, (4, 5) is within reach of (3, 4), but
// (5, 4) is not.
bool IsWithin(const Tile& tile, const Tile& centre, int reach)
{
    return std::abs(tile.X() - centre.X()) <= reach && std::abs(tile.Y() - centre.Y()) <= reach;
}

bool HasNoObstacleInReach(const Tile& tile)
{
    // The aimed tile counts as well, so an obstacle can be targeted directly.
    const auto isTarget = [&](const Tile& t) { return t.IsObstacle() && IsWithin(t, tile, Power_Rockets::kReach); };
    return game->gb->TilesWhere(isTarget).empty();
}

bool HasNoSurvivorNextToIt(const Tile& tile)
{
    // The aimed tile itself is left out, by address: its own survivors do not make the magnet
    // useful.
    const auto isPulled = [&](const Tile& t) { return t.HasSurvivors() && &t != &tile && IsWithin(t, tile, 1); };
    return game->gb->TilesWhere(isPulled).empty();
}

// `Applies` returns true when the tile must be refused, and `Term` is the translation key of the
// reason. It is a plain function pointer, so a lambda in the table cannot capture anything.
struct Refusal {
    Power Type;
    bool (*Applies)(const Tile&);
    const char* Term;
};

/// The first that applies is the one shown.
constexpr Refusal kRefusals[] = {
    {Power::Dynamite, [](const Tile& t) { return t.HasSurvivors(); }, "Game/CannotBeUsedOnSurvivors"},
    {Power::Dynamite, [](const Tile& t) { return t.HasShelter(); }, "Game/CannotBeUsedOnShelters"},
    {Power::Dynamite, [](const Tile& t) { return t.IsWhale(); }, "Game/CannotBeUsedOnWhales"},
    {Power::Dynamite, [](const Tile& t) { return t.IsTurtle(); }, "Game/CannotBeUsedOnTurtles"},
    {Power::Dynamite, [](const Tile& t) { return t.IsOrca(); }, "Game/CannotBeUsedOnOrcas"},
    {Power::RocketOLD, [](const Tile& t) { return !t.IsObstacle(); }, "Game/MustBeUsedOnObstacle"},
    {Power::Rocket, HasNoObstacleInReach, "Game/NoObstaclesNearby"},
    {Power::Magnet, [](const Tile& t) { return t.IsObstacle(); }, "Game/CannotBeUsedOnObstacles"},
    {Power::Magnet, HasNoSurvivorNextToIt, "Game/NoSurvivorsNearby"},
};

} // namespace

bool IsValidTarget(const Tile& tile, SpecialPowerType type)
{
    // Dynamite on a tile with both survivors and a shelter shows only the survivors text, as the
    // search ends at the first match. Because of that text, this is not a silent query to call for
    // many tiles.
    for (const Refusal& refusal : kRefusals) {
        if (refusal.Type == type && refusal.Applies(tile)) {
            objectManager->ShowTextEffect_Game(Vec2(tile.Owner().LocalPosition()) + Vec2(0, 20),
                                               GetTranslation(refusal.Term));
            return false;
        }
    }
    // Also turns away a number that is not a value of the enum.
    return type != Power::None && IsEnumMember(type);
}

int GetSpecialCost(SpecialPowerType type)
{
    const Price* price = std::ranges::find(kPrices, type, &Price::Type);
    // The end test has to come first, as `price` points at no entry then. Rocket costs 0 in its
    // own tutorial and 1800 otherwise; RocketOLD still costs 1800 during the tutorial for Rocket.
    return price == std::end(kPrices) || price->FreeDuring == GameState::CurrentTutorial() ? 0 : price->Diamonds;
}

std::string GetSpecialUnlockedKey(SpecialPowerType type)
{
    return GetSpecialBaseKey(type) + "Unlocked";
}

// Only the magnet is ever barred, in levels won by rescuing all floating survivors.
bool IsSpecialPowerAvailable(SpecialPowerType type)
{
    return type != Power::Magnet || GameRules::Rules->WinCondition != WinCondition::AllFloatingSurvivorsRescued;
}

} // namespace Island::Utils
