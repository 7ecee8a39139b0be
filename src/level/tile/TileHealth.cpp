/*
 * Keeps a tile's health and cover, derives from them and the type whether it can be matched or
 * raised, and applies hits and merges. SetHealth and SetCoverHealth redraw only when the value
 * really changes. TakeDamage wears the tile down but leaves it in place, and IsBroken then tells
 * the caller whether to remove it. Upgrade gives the surviving tile of a merge its new type first
 * and its supplies second.
 */
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr int kCrateHealth = 4;
constexpr int kPirateHealth = 5;
constexpr int kStrongestRandomCoral = 2;
constexpr int kStrongestCover = 4;
/// In front of whatever else lies on the tile.
constexpr Vec3 kCoverPosition{0, 0, -0.0002f};

/// The pictures of a kind: one for each variation and point of health.
struct Looks {
    std::array<const char*, 3> Prefixes;
    int Stages;

    std::string Name(int variation, int health) const
    {
        // Any variation but 1 and 2 takes the last prefix, and health beyond the last stage keeps
        // that stage's picture: coral of variation 2 with health 5 shows "coral_pink_3".
        const char* prefix = variation == 1 || variation == 2 ? Prefixes[variation - 1] : Prefixes.back();
        return prefix + std::to_string(std::min(health, Stages));
    }
};

constexpr Looks kCoral{{"coral_blue_", "coral_pink_", "coral_yellow_"}, 3};
constexpr Looks kSeaweed{{"seaweed_teal_", "seaweed_yellow_", "seaweed_green_"}, 3};
constexpr Looks kShips{{"pirateship_orange_back_", "pirateship_red_back_", "pirateship_purple_back_"}, kPirateHealth};

void CountDefeatedPirate()
{
    GameState::SetPiratesDefeated(GameState::PiratesDefeated() + 1);
    GameState::PirateDefeatedThisTurn = true;
    if (Rules->WinCondition == Utils::WinCondition::DefeatPirates)
        Utils::soundManager->PlaySound(SoundManager::EffectType::Cheer);
}

} // namespace

void Tile::SetHealth(int health)
{
    if (std::exchange(_health, health) != health)
        DrawHealth();
}

void Tile::DrawHealth()
{
    // Stays empty when health is 0 and for kinds that Crate draws, and the empty name then removes
    // the old picture.
    std::string picture;
    if (_health > 0) {
        if (IsCoral())
            picture = (IsEventLevel() ? kSeaweed : kCoral).Name(variation, _health);
        else if (IsPirate())
            picture = kShips.Name(variation, _health);
        else if (HasStrength() && Crate)
            Crate->UpdateCrate(_health, IsCrate());
        else if (HasStrength())
            GiveValuable(IsCrate() ? TileCrate::Contents::Diamonds : TileCrate::Contents::None);
    }
    UpdatePropertySprite(Property::Destructable, picture, *BounceLayer, Vec3(0));
}

void Tile::SetStartingHealth()
{
    if (IsCoral())
        SetHealth(Utils::random.Next(1, kStrongestRandomCoral + 1));
    else if (IsPirate())
        SetHealth(kPirateHealth);
    else
        SetHealth(HasStrength() ? kCrateHealth : 0);
}

void Tile::SetVariation(int forcedVariation)
{
    variation = forcedVariation;
    // SetHealth would skip the redraw, since the health is unchanged.
    DrawHealth();
}

void Tile::SetCoverHealth(int coverHealth)
{
    // Clamped before the comparison, so that asking for 6 on a cover of 4 counts as no change.
    const int cover = std::clamp(coverHealth, 0, kStrongestCover);
    if (std::exchange(_coverHealth, cover) != cover) {
        DrawCover();
        UpdateKindLists();
    }
    UpdateCanBeMatchedAndRaised();
}

void Tile::DrawCover()
{
    const std::string picture = IsCovered() ? "TEMP_tilecover_" + std::to_string(_coverHealth) : "";
    UpdatePropertySprite(Property::TileCover, picture, *BounceLayer, kCoverPosition);
}

void Tile::UpdateCanBeMatchedAndRaised()
{
    // A tile at the summit can be neither raised nor matched. An iceberg is the exception that
    // matches without being raised, and a cover blocks both.
    CanBeRaised = !IsCovered() && _typeID >= LAYERID_MINWATERLEVEL && _typeID < LAYERID_MAXISLANDHEIGHT();
    CanBeMatched = CanBeRaised || (!IsCovered() && IsIceberg());
}

void Tile::TakeDamage(int damage)
{
    _wasHit = true;
    // Has to read the health before it is lowered. The lower bound keeps a ship already at 0 from
    // being counted again: with health 2 and damage 3 it counts, with health 0 it does not.
    if (IsPirate() && _health >= 1 && _health <= damage)
        CountDefeatedPirate();

    if (WhaleLayer)
        WhaleLayer->Raise(HasSurvivors());
    if (TurtleLayer)
        TurtleLayer->Raise();
    if (OrcaLayer)
        OrcaLayer->Raise(HasSurvivors());
    else
        SetHealth(std::max(_health - damage, 0));
    // Follows the raising, because the survivors are put at the height that the animal reports
    // now.
    LiftSurvivorsOntoAnimal();

    if (VolcanoLayer) {
        VolcanoUpdatedThisTurn = true;
        VolcanoLayer->Shrink();
    }
}

void Tile::LiftSurvivorsOntoAnimal()
{
    if (!WhaleLayer && !TurtleLayer && !OrcaLayer)
        return;
    const float height = TurtleLayer ? GetTurtleHeightAdjustment() : GetWhaleOrcaHeightAdjustment();
    for (const Ref<Person_Game>& survivor : Survivors)
        Utils::SetLocalY(survivor, height);
}

bool Tile::IsBroken() const
{
    // Without _wasHit, a covered tile with no health would count as broken from the start.
    return _health <= 0 && (HasStrength() || (IsCovered() && _wasHit));
}

void Tile::Upgrade(int levels, bool hasRaft, bool hasFire, bool hasFood, bool hasShelter, int mines)
{
    // Done before the type changes, because UpdatePulseColor does nothing on a tile that cannot be
    // matched, such as one at the summit.
    SetSelected(false);
    resetColorCounter = 1;

    const int summit = LAYERID_MAXISLANDHEIGHT();
    // Here the top water level turns into an iceberg, however many levels the merge is worth.
    if (Rules->IsIcebergLevel && _typeID == LAYERID_MAXWATERLEVEL) {
        SetTypeID(LAYERID_ICEBERG);
    } else {
        if (_typeID + levels == summit)
            ++GameState::Mission_MountainsCreated;
        SetTypeID(std::min(_typeID + levels, summit));
    }
    UpdateName();

    // The supplies need the new type, since a raft stays only on water and a shelter only on land.
    // For the same reason the fire check below asks the hasRaft argument: on land the tile's own
    // raft is already gone.
    SetHasRaft(hasRaft);
    SetHasFire(hasFire);
    SetHasFood(hasFood);
    SetHasShelter(hasShelter);
    SetMineCount(mines);
    // A raft that runs aground is burnt.
    if (SurvivorsNeedFire() && hasRaft && !hasFire && _typeID > LAYERID_MAXWATERLEVEL)
        GiveTileFire();

    for (const Ref<Person_Game>& survivor : Survivors)
        survivor->WasOnAnUpgradedTileThisTurn = true;
    UpdateSurvivors();
}

} // namespace Island
