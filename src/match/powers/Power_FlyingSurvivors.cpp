/*
 * Moves people and shelters off erupting tiles in two steps: PrepTileForDestruction registers a
 * tile that carries something, and HandleDestroyedTile later throws its load if the registration
 * is still there. A throw hands the load to a new flight and takes it off the tile's own records.
 * UpdateFlyingSurvivors advances the flights each frame, lands the finished ones and reports when
 * neither a flight nor an eruption routine is left. HandleOrcaTile needs no registration, as its
 * caller names the destination.
 */
#include "match/powers/Power_FlyingSurvivors.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "level/board/GameBoard.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/powers/PowerUpLayout.h"
#include "match/powers/Power_FlyingSurvivorAnimation.h"
#include "progress/PlayerSave.h"
#include "services/AchievementDefinitions.h"

namespace Island {
namespace {

/// Water on which a shelter is to land is raised to this.
constexpr int kShelterLandHeight = 5;

/// Where a shelter would like to land, from the best place to any.
constexpr LandingFilter kShelterSites[] = {
    {.excludeWater = true, .excludeShelter = true}, {.excludeWater = true}, {.excludeSurvivors = true}, {}};

void CountAnimalRide(const Tile& tile)
{
    if (tile.IsWhale()) {
        ++Utils::playerSave->Stat_Achievement_Whales;
        AchievementDefinitions::UpdateWhaleAchievement();
    } else if (tile.IsOrca()) {
        ++Utils::playerSave->Stat_Achievement_Orcas;
        AchievementDefinitions::UpdateOrcaAchievement();
    } else if (tile.IsTurtle()) {
        ++Utils::playerSave->Stat_Achievement_Turtles;
        AchievementDefinitions::UpdateTurtleAchievement();
    }
}

Ref<Tile> FindShelterSite(const GameBoard& gb, const Tile& from, Utils::Direction direction)
{
    // The first filter that yields a tile wins. The bindings follow the order of LandingFilter's
    // members, so reordering those members would silently swap the arguments below.
    for (const auto [water, shelters, survivors] : kShelterSites) {
        if (const Ref<Tile> site = gb.GetEruptionDestination(from.X(), from.Y(), direction, water, shelters, survivors))
            return site;
    }
    return {};
}

} // namespace

void Power_FlyingSurvivors::Reset()
{
    StopAllRoutines();
    for (const auto& flight : FlyingSurvivors) {
        // Clear returns the load to its pool, so it has to run before the node that carries the
        // load is destroyed.
        flight->Clear();
        flight->Owner().Destroy();
    }
    Eruptions.clear();
    FlyingSurvivors.clear();
    TilesHandled.clear();
}

void Power_FlyingSurvivors::StartEruption(Routine eruption)
{
    Eruptions.push_back(StartRoutine(std::move(eruption)));
}

void Power_FlyingSurvivors::PrepTileForDestruction(int x, int y)
{
    const Ref<Tile> tile = gb->GetTile(x, y);
    // A tile is listed once however often it is prepared, because HandleDestroyedTile takes its
    // presence here as leave to throw.
    if (tile && (tile->HasSurvivors() || tile->HasShelter()) && std::ranges::count(TilesHandled, tile) == 0)
        TilesHandled.push_back(tile);
}

void Power_FlyingSurvivors::HandleDestroyedTile(int x, int y, Utils::Direction direction)
{
    const Ref<Tile> tile = gb->GetTile(x, y);
    // The erase is both test and use: a second call for the same tile finds no registration and
    // throws nothing.
    if (!tile || std::erase(TilesHandled, tile) == 0)
        return;

    if (tile->HasShelter()) {
        ThrowShelter(*tile, direction);
        return;
    }
    // Runs backwards because ThrowSurvivor erases entry i. With three survivors the indices 2, 1,
    // 0 all stay valid, and one without a destination keeps its place in the list.
    for (std::size_t i = tile->Survivors.size(); i-- > 0;) {
        if (const Ref<Tile> destination = gb->GetEruptionDestination(x, y, direction, false, false, false)) {
            CountAnimalRide(*tile);
            ThrowSurvivor(*tile, i, *destination);
        }
    }
}

void Power_FlyingSurvivors::HandleOrcaTile(Tile& orca, Tile& destination)
{
    for (std::size_t i = orca.Survivors.size(); i-- > 0;)
        ThrowSurvivor(orca, i, destination);
}

void Power_FlyingSurvivors::ThrowShelter(Tile& tile, Utils::Direction direction)
{
    const Ref<Tile> site = FindShelterSite(*gb, tile, direction);
    if (!site)
        return;
    if (site->IsWaterTile()) {
        // Upgrade is given the difference: a site whose TypeID is 2 gets 5 - 2 = 3.
        site->Upgrade(kShelterLandHeight - site->TypeID(), false, false, false, false, 0);
        gb->UpdateAllCorners();
    }
    if (const Ref<Sprite> shelter = tile.GivePropertySprite(Tile::Property::Shelter)) {
        // The head count goes along with the shelter, so it has to be read before the tile's count
        // is set to zero below.
        AddFlight().SetupAsShelter(*site, *shelter, tile.ActiveAndRescuedSurvivorCount());
        tile.SetHasShelter(false);
        tile.SetActiveAndRescuedSurvivorCount(0);
    }
}

void Power_FlyingSurvivors::ThrowSurvivor(Tile& tile, std::size_t index, Tile& destination)
{
    Person_Game& survivor = *tile.Survivors[index];
    AddFlight().Setup(destination, survivor);
    survivor.HideSpeechBubble_Temporarily();
    tile.Survivors.erase(tile.Survivors.begin() + index);
    tile.SetActiveAndRescuedSurvivorCount(tile.ActiveAndRescuedSurvivorCount() - 1);
}

Power_FlyingSurvivorAnimation& Power_FlyingSurvivors::AddFlight()
{
    // The result refers to the component and not to its slot in the vector, so it stays valid when
    // later flights make the vector grow.
    return *FlyingSurvivors.emplace_back(Scene::Build([&] { return BuildFlight(Owner()); }));
}

bool Power_FlyingSurvivors::UpdateFlyingSurvivors()
{
    for (std::size_t i = FlyingSurvivors.size(); i-- > 0;) {
        // A copy of the Ref and not a reference to the slot, since the slot is erased while the
        // flight is still needed for landing and destruction.
        const Ref<Power_FlyingSurvivorAnimation> flight = FlyingSurvivors[i];
        if (flight->UpdateAnimation(Time::Delta())) {
            FlyingSurvivors.erase(FlyingSurvivors.begin() + i);
            flight->CompleteAnimation();
            flight->Owner().Destroy();
        }
    }
    std::erase_if(Eruptions, [](const RoutineHandle& eruption) { return !eruption.IsRunning(); });
    // An empty sky is not enough: an eruption that still runs may throw more. Once both lists are
    // empty, tiles that were prepared but never destroyed are forgotten, so that they cannot count
    // as prepared in the next round.
    if (!FlyingSurvivors.empty() || !Eruptions.empty())
        return false;
    TilesHandled.clear();
    return true;
}

} // namespace Island
