/*
 * Handles unlocking, stocking and spending of power-ups through one table, whose rows tie a type
 * to its stock, its seen flag and its three usage counters. Each method looks up the row and does
 * nothing, or answers false or 0, when there is none. The counters raised here are the ones that
 * the end-of-level events report.
 */
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "match/powers/PowerUpRules.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "progress/Saturating.h"

namespace Common {
namespace {

using Utils::SpecialPowerType;

/// Where everything about one kind of power-up is kept.
struct PowerUp {
    // The key of the table; the search returns the first match, so a type should have one row.
    SpecialPowerType Type;
    ObscuredInt& Stock;
    // Pointers to members, since the table is shared and the save they apply to is known only when
    // a method runs.
    bool PlayerSave::*Seen;
    int PlayerSave::*UsedEver;
    int PlayerSave_LevelStats::*UsedInAllAttempts;
    int& UsedInThisAttempt;
};

// The rows are const, but their references still let the stock and the attempt's counter change. A
// new kind of power-up needs a row here before any method but AllowPowerUp's special case responds
// to it.
const PowerUp kPowerUps[] = {
    {SpecialPowerType::Dynamite, Utils::Power_Dynamite, &PlayerSave::SeenSpecial_Dynamite,
     &PlayerSave::Stat_TotalItemsUsed_Dynamite, &PlayerSave_LevelStats::DynamiteUsed, GameState::ItemsUsed_Dynamite},
    {SpecialPowerType::Shuffle, Utils::Power_Shuffle, &PlayerSave::SeenSpecial_Shuffle,
     &PlayerSave::Stat_TotalItemsUsed_Shuffle, &PlayerSave_LevelStats::ShufflesUsed, GameState::ItemsUsed_Shuffle},
    {SpecialPowerType::Rocket, Utils::Power_Rocket, &PlayerSave::SeenSpecial_Rocket,
     &PlayerSave::Stat_TotalItemsUsed_Rocket, &PlayerSave_LevelStats::RocketsUsed, GameState::ItemsUsed_Rocket},
    {SpecialPowerType::Magnet, Utils::Power_Magnet, &PlayerSave::SeenSpecial_Magnet,
     &PlayerSave::Stat_TotalItemsUsed_Magnet, &PlayerSave_LevelStats::MagnetsUsed, GameState::ItemsUsed_Magnet},
};

/// Null for a type that is not held in stock.
const PowerUp* FindPowerUp(SpecialPowerType type)
{
    const auto* row = std::ranges::find(kPowerUps, type, &PowerUp::Type);
    return row == std::end(kPowerUps) ? nullptr : row;
}

/// Takes one from the stock, or in the subscription edition its price from the balance.
bool PayFor(const PowerUp& powerUp)
{
    // Stock goes first, so diamonds are spent only once it has run out.
    if (powerUp.Stock > 0) {
        --powerUp.Stock;
        return true;
    }
    return Utils::SUBSCRIPTION_MODE &&
           Utils::SpendDiamonds(Utils::GetSpecialCost(powerUp.Type), Utils::DiamondSpendType::PowerUp);
}

} // namespace

bool PlayerSave::AllowPowerUp(SpecialPowerType type) const
{
    // This type has no row in the table, so it must be answered before the lookup.
    if (type == SpecialPowerType::RocketOLD)
        return SeenSpecial_Rocket_OLD;
    const PowerUp* powerUp = FindPowerUp(type);
    // Passing the tutorial level is enough without the flag. The comparison is strict: with a
    // tutorial at level 12, level 13 allows the power-up and level 12 does so only once it has
    // been seen.
    return powerUp && (this->*powerUp->Seen ||
                       GameRules::Rules->LevelNumber > LevelDefinitions::GetPowerUpTutorialLevelNumber(type));
}

int PlayerSave::GetPowerUpCount(SpecialPowerType type) const
{
    const PowerUp* powerUp = FindPowerUp(type);
    return powerUp ? powerUp->Stock.Get() : 0;
}

void PlayerSave::UnlockPowerUp(SpecialPowerType type)
{
    if (const PowerUp* powerUp = FindPowerUp(type)) {
        this->*powerUp->Seen = true;
        GameState::ForceBuyPowerUp = true;
    }
}

void PlayerSave::AddPowerUps(SpecialPowerType type, int count)
{
    if (const PowerUp* powerUp = FindPowerUp(type))
        powerUp->Stock = SaturatingSum(powerUp->Stock, count);
}

void PlayerSave::UsePowerUp(SpecialPowerType type)
{
    const PowerUp* powerUp = FindPowerUp(type);
    // Payment comes before counting, so a use that could not be paid for leaves all three counters
    // alone.
    if (!powerUp || !PayFor(*powerUp))
        return;
    ++powerUp->UsedInThisAttempt;
    ++(this->*powerUp->UsedEver);
    ++(GetLevelStats().*powerUp->UsedInAllAttempts);
}

} // namespace Common
