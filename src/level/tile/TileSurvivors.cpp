/*
 * Moves survivors through their stay on a tile. They stand in Survivors, wait in
 * SurvivorsEnteringShelter while they walk in, and leave their number in SurvivorIDsInShelter once
 * inside; those in flight sit in separate moving lists until AdoptArrivals takes them over.
 * Callers change the lists first and then run UpdateSurvivors, which places everybody afresh.
 * _survivorCount is wider than Survivors, as it still includes people who have gone into the
 * shelter. Rescues and deaths can clear the tile in the middle of a loop, which shapes how the
 * lists are walked.
 */
#include "foundation/Pair.h"
#include "foundation/effects/ObjectManager.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using namespace GameRules;
using Tutorial = GameState::TutorialType;
using People = std::vector<Ref<Person_Game>>;

/// A countdown that a tutorial gives the survivors numbered from 1 to `LastSurvivor`.
struct ScriptedCountdown {
    Tutorial In;
    int LastSurvivor;
    // Points at the counter to overwrite, so one table can serve drowning, starving and dying
    // alike.
    int Person_Game::*Countdown;
    int Turns;
};

// More than one row may fit a survivor. In the Core tutorial the first survivor gets 11 turns
// until drowning and 15 until dying, the second just the 11.
constexpr ScriptedCountdown kScriptedCountdowns[] = {
    {Tutorial::Core, 2, &Person_Game::turnsUntilDrown, 11},
    {Tutorial::Core, 1, &Person_Game::turnsUntilDie, 15},
    {Tutorial::Food, 2, &Person_Game::turnsUntilStarve, 8},
    {Tutorial::Food, 2, &Person_Game::turnsUntilDie, 8},
    {Tutorial::Special_Dynamite, 1, &Person_Game::turnsUntilDie, 1},
    {Tutorial::Special_Magnet, 3, &Person_Game::turnsUntilDrown, 11},
};

/// Clockwise from the north.
constexpr Pair kMagnetOrder[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr Vec3 kMagnetLift{0, 15, 0};
constexpr Vec3 kMagnetEnd{0, -15, -1.5f};

/// Announced as a shelter of the highest land.
constexpr int kFreeShelterMatch = 3;
constexpr float kThumbsUpSpacing = 0.5f;
constexpr float kFirstEntryWait = 0.25f;
constexpr Vec3 kSwimmerLift{0, 7, 0};
constexpr Rect kRaftDeck{{-11, -20}, {11, 0}};

/// Seconds between survivors who go into a shelter: a crowd hurries.
float EntrySpacing(int survivors)
{
    // Up to 5 people enter half a second apart, 6 to 10 at 0.35 and 11 or more at 0.25.
    return survivors < 6 ? 0.5f : survivors < 11 ? 0.35f : 0.25f;
}

/// Draws a couple or a trio closer together.
Vec3 HuddleOffset(int index, int survivors)
{
    // A couple stands on places 1 and 2; both move down by 5 and shift sideways by 2 in opposite
    // directions.
    if (survivors == 2)
        return {index == 0 ? 2 : -2, -5, 0};
    return {0, survivors == 3 && index == 0 ? -5 : 0, 0};
}

Ref<Person_Game> PopLast(People& people)
{
    // A copy of the reference is taken before the pop, so the result stays valid. The list must
    // not be empty.
    const Ref<Person_Game> last = people.back();
    people.pop_back();
    return last;
}

/// Without the scale and the tilt of wherever the survivor comes from.
void MoveUnder(Node& parent, const Ref<Person_Game>& survivor, Keep keep)
{
    // WorldPlacement leaves the survivor where they are seen, for a move that starts from there;
    // LocalPlacement keeps the offset within the new parent.
    survivor->Owner().SetParent(parent, keep);
    survivor->Owner().SetLocalScale(1);
    survivor->Owner().SetLocalRotation(0);
}

void MoveAll(People& from, People& to, Node& parent)
{
    for (const Ref<Person_Game>& survivor : from) {
        MoveUnder(parent, survivor, Keep::LocalPlacement);
        to.push_back(survivor);
    }
    from.clear();
}

} // namespace

bool Tile::HasSurvivorsInNeed() const
{
    return std::ranges::any_of(Survivors, [](const auto& survivor) { return survivor->InNeedOfSupplyDrop(); });
}

int Tile::GetHighestSurvivorPriority() const
{
    // An empty tile gives 0.
    int highest = 0;
    for (const Ref<Person_Game>& survivor : Survivors)
        highest = std::max(highest, survivor->GetPriorityValue());
    return highest;
}

void Tile::AddSurvivor(int tutorialSurvivorNumber)
{
    Person_Game& survivor = *GetAndAddSurvivor();
    for (const ScriptedCountdown& row : kScriptedCountdowns) {
        // Survivors without a tutorial number pass 0 and keep the countdowns they were activated
        // with.
        if (row.In == GameState::CurrentTutorial() && tutorialSurvivorNumber > 0 &&
            tutorialSurvivorNumber <= row.LastSurvivor)
            survivor.*row.Countdown = row.Turns;
    }
    UpdateSurvivors();
    UpdateBounce();
}

Ref<Person_Game> Tile::GetAndAddSurvivor()
{
    // The tile changes before anybody is borrowed, because the survivor is activated with the new
    // _typeID. The first rule that fits wins, so a level with both turtles and orcas gets a turtle
    // here.
    if (Rules->WinCondition == Utils::WinCondition::AllFloatingSurvivorsRescued)
        ChangeToStartingFloatingIceSheet();
    else if (Rules->TrappedSurvivors)
        ChangeToWhale();
    else if (Rules->Turtles)
        ChangeToTurtle();
    else if (Rules->Orcas)
        ChangeToOrca();

    const Ref<Person_Game> survivor = BorrowSurvivor();
    survivor->Activate(_typeID);
    ++_survivorCount;
    return survivor;
}

/// The caller activates it.
Ref<Person_Game> Tile::BorrowSurvivor()
{
    // Leaves _survivorCount alone: GetAndAddSurvivor raises it, while people coming back out of a
    // shelter were never taken off it.
    const Ref<Person_Game> survivor = Utils::objectManager->GetGamePerson();
    MoveUnder(*BounceLayer, survivor, Keep::LocalPlacement);
    Survivors.push_back(survivor);
    return survivor;
}

void Tile::TakeSurvivor(Ref<Person_Game> p)
{
    Survivors.push_back(p);
    ++_survivorCount;
    MoveUnder(*BounceLayer, p, Keep::WorldPlacement);
    UpdateSurvivors();
    UpdateBounce();
    // An obstacle hides the summit, so no shelter is given on it.
    if (!IsObstacle())
        BuildFreeShelterOnSummit();
    // If the free shelter has just been built, everybody has been sent in already and this call
    // finds nobody left.
    if (_hasShelter)
        RescueAllSurvivors(false);
}

void Tile::BuildFreeShelterOnSummit()
{
    // Somebody must still need a shelter, so a summit where nobody does stays bare.
    if (IsTerrain() && _typeID >= LAYERID_MAXISLANDHEIGHT() && !_hasShelter && SurvivorsNeedShelter())
        GiveTileShelter(kFreeShelterMatch, true);
}

void Tile::TakeSurvivors(Tile& oldTile)
{
    // The whole count moves, including people in the shelter: 2 here and 3 there become 5 and 0.
    _survivorCount += std::exchange(oldTile._survivorCount, 0);
    MoveAll(oldTile.Survivors, Survivors, *BounceLayer);
    MoveAll(oldTile.SurvivorsEnteringShelter, SurvivorsEnteringShelter, *BounceLayer);
    std::ranges::copy(std::exchange(oldTile.SurvivorIDsInShelter, {}), std::back_inserter(SurvivorIDsInShelter));
    UpdateBounce();
}

void Tile::TakeSurvivorsWithMagnet()
{
    // This looks at the people already here. Those drawn in later are not in Survivors until they
    // land, and AdoptArrivals sends them into the shelter then.
    BuildFreeShelterOnSummit();
    for (const Pair step : kMagnetOrder)
        TakeSurvivorsWithMagnetFromTile(_x + step.X, _y + step.Y);
}

void Tile::TakeSurvivorsWithMagnetFromTile(int x, int y)
{
    const Ref<Tile> other = Board().GetTile(x, y);
    // Places without a tile and tiles without survivors are passed over.
    if (!other || !other->HasSurvivors())
        return;

    // Both counts are adjusted before the list below is emptied, as ActiveSurvivorCount goes by
    // the people still there. Anyone in the other tile's shelter stays counted there.
    _survivorCount += other->ActiveSurvivorCount();
    other->_survivorCount -= other->ActiveSurvivorCount();
    // The list is taken away whole, so the other tile has no standing survivors while they are
    // being moved.
    for (const Ref<Person_Game>& survivor : std::exchange(other->Survivors, {})) {
        MoveUnder(*BounceLayer, survivor, Keep::WorldPlacement);
        const Vec3 start = survivor->Owner().LocalPosition();
        // The four lists match by index, one entry each for every traveller, and must grow
        // together.
        SurvivorsMovingWithMagnet.push_back(survivor);
        SurvivorsMovingWithMagnet_StartPosition.push_back(start);
        // From {50, 0, 0} the path rises through {50, 15, 0} and ends at {0, -15, -1.5}.
        SurvivorsMovingWithMagnet_MiddlePosition.push_back(start + kMagnetLift);
        SurvivorsMovingWithMagnet_EndPosition.push_back(kMagnetEnd);
    }
    other->UpdateBounce();
}

void Tile::AdoptArrivals(People& arrivals)
{
    // Emptying the list first matters: ClearArrivalPaths drops the paths of a group when its list
    // is empty.
    for (const Ref<Person_Game>& survivor : std::exchange(arrivals, {})) {
        Survivors.push_back(survivor);
        // Arrivals still know the fire and food of the tile they left, so they are told about this
        // one.
        survivor->SetHasFire(_hasFire);
        survivor->SetHasFood(_hasFood);
    }
    ClearArrivalPaths();
    UpdateSurvivors();
    UpdateBounce();
    if (_hasShelter)
        RescueAllSurvivors(false);
}

/// Forgets the paths that nobody is on.
void Tile::ClearArrivalPaths()
{
    // Each group is checked by itself, so magnet arrivals don't disturb the paths of people still
    // flying from a volcano.
    if (SurvivorsMovingWithMagnet.empty()) {
        SurvivorsMovingWithMagnet_StartPosition.clear();
        SurvivorsMovingWithMagnet_MiddlePosition.clear();
        SurvivorsMovingWithMagnet_EndPosition.clear();
    }
    if (SurvivorsMovingFromVolcano.empty()) {
        SurvivorsMovingFromVolcano_StartPosition.clear();
        SurvivorsMovingFromVolcano_MiddlePosition.clear();
        SurvivorsMovingFromVolcano_EndPosition.clear();
    }
}

void Tile::UpdateSurvivors()
{
    const bool isAtGoal = Rules->WinCondition == Utils::WinCondition::GetSurvivorsToLayer &&
                          _typeID >= Rules->WinConditionLandValue && !IsAnimal();
    const int count = ActiveSurvivorCount();
    // The first place is the middle of the tile, which is also where a fire burns.
    const int firstPlace = count == 2 || count == 4 || _hasFire ? 1 : 0;

    for (int i = 0; i < count; ++i) {
        Survivors[i]->SetTileType(_typeID, _hasRaft);
        if (isAtGoal)
            Survivors[i]->ShowThumbsUpBubble(kThumbsUpSpacing * i);
        // SetPosition gives a fresh place before the offsets below are added; without it each call
        // would push people further up.
        Survivors[i]->SetPosition(firstPlace + i);
    }
    LiftSurvivorsOntoAnimal();

    const Vec3 lift = _typeID <= LAYERID_MAXWATERLEVEL ? kSwimmerLift : Vec3(0);
    for (int i = 0; i < count; ++i) {
        Node& survivor = Survivors[i]->Owner();
        survivor.SetLocalPosition(survivor.LocalPosition() + lift + HuddleOffset(i, count));
    }
    // Comes last, since the lift and the huddle may carry somebody off the deck.
    if (_hasRaft)
        UpdateSurvivorPositionsForRaft();
}

void Tile::UpdateSurvivorPositionsForRaft()
{
    for (const Ref<Person_Game>& survivor : Survivors) {
        const Vec3 place = survivor->Owner().LocalPosition();
        // Only x and y are held to the deck: {15, 5} becomes {11, 0}, and z keeps the drawing
        // order.
        survivor->Owner().SetLocalPosition({glm::clamp(Vec2(place), kRaftDeck.Min, kRaftDeck.Max), place.z});
    }
}

void Tile::UpdateSurvivorNeeds()
{
    if (_hasShelter)
        RescueAllSurvivors(false);
    // A death may end the level and clear the tile, so the list is looked at afresh each time.
    for (int i = ActiveSurvivorCount() - 1; i >= 0 && i < ActiveSurvivorCount(); --i) {
        // A copy of the reference keeps the survivor within reach even if the update clears the
        // list.
        const Ref<Person_Game> survivor = Survivors[i];
        if (!survivor->UpdateNeeds(_hasFire, _hasFood)) {
            survivor->Deactivate();
            // Erasing by value does nothing if the survivor has already gone, where an index could
            // hit somebody else.
            std::erase(Survivors, survivor);
        }
    }
    UpdateBounce();
}

void Tile::RescueAllSurvivors(bool instantRescue)
{
    // Read before the loop, because the count shrinks as people are taken out.
    const float spacing = EntrySpacing(ActiveSurvivorCount());
    const int alreadyEntering = std::ssize(SurvivorsEnteringShelter);
    while (HasSurvivors()) {
        const Ref<Person_Game> survivor = PopLast(Survivors);
        if (instantRescue) {
            Rescues::AddSurvivor(survivor);
            survivor->Deactivate();
        } else {
            // The count is already one lower after the pop, so the last survivor gets the last
            // place. With three people and nobody ahead of them, the places are 2, 1 and 0 and the
            // waits 1.25, 0.75 and 0.25 seconds.
            const int place = alreadyEntering + ActiveSurvivorCount();
            survivor->SetHasShelter(true);
            survivor->SetEnteringShelter(place, spacing * place + kFirstEntryWait);
            SurvivorsEnteringShelter.push_back(survivor);
        }
    }
}

void Tile::UpdateSurvivorsEnteringShelter()
{
    People& entering = SurvivorsEnteringShelter;
    // A rescue may end the level and clear the tile, so the list is looked at afresh each time.
    for (int i = std::ssize(entering) - 1; i >= 0 && i < std::ssize(entering); --i) {
        const Ref<Person_Game> survivor = entering[i];
        if (!survivor->UpdateEnteringShelterAnimation())
            continue;
        // The survivor leaves the list and their number is stored before the rescue is reported,
        // since that may clear the tile and everything on it.
        entering.erase(entering.begin() + i);
        SurvivorIDsInShelter.push_back(survivor->Definition.SurvivorID);
        animateShelter = true;
        animateShelterDirection = true;
        animateShelterCounter = 0;
        // A thumbs-up has counted the survivor already.
        if (!survivor->GivenThumbsUp)
            Rescues::AddSurvivor(survivor);
        survivor->Deactivate();
    }
}

bool Tile::SurvivorRescueInProgress() const
{
    // In levels won by reaching a layer, the rescue shows as a thumbs-up on the tile, so a pending
    // one counts; elsewhere it is the walk into the shelter.
    if (Rules->WinCondition != Utils::WinCondition::GetSurvivorsToLayer)
        return !SurvivorsEnteringShelter.empty();
    return std::ranges::any_of(
        Survivors, [](const auto& survivor) { return survivor->WaitingToGiveThumbsUp && !survivor->GivenThumbsUp; });
}

void Tile::GetSurvivorsOutOfShleter()
{
    // People still on their way in simply turn back.
    MoveAll(SurvivorsEnteringShelter, Survivors, *BounceLayer);
    for (const int id : std::exchange(SurvivorIDsInShelter, {})) {
        // Those already inside are asked back from Rescues by number; a number it has no
        // definition for is skipped.
        if (const std::optional<SurvivorDefinition> definition = Rescues::ReturnSurvivor(id))
            BorrowSurvivor()->Activate(_typeID, *definition, false);
    }
    UpdateSurvivors();
    // Set after UpdateSurvivors, which would otherwise overwrite the exit places with the ordinary
    // ones.
    for (int i = 0; i < ActiveSurvivorCount(); ++i)
        Survivors[i]->SetExitShelterPosition(i);
}

void Tile::KillAllSurvivors()
{
    while (HasSurvivors()) {
        const Ref<Person_Game> survivor = PopLast(Survivors);
        survivor->TriggerDeath();
        survivor->Deactivate();
    }
    _survivorCount = 0;
    SurvivorIDsInShelter.clear();
}

void Tile::ClearSurvivors()
{
    for (People* people :
         {&Survivors, &SurvivorsEnteringShelter, &SurvivorsMovingWithMagnet, &SurvivorsMovingFromVolcano}) {
        // People are put away without a death or a rescue being reported.
        while (!people->empty())
            PopLast(*people)->Deactivate();
    }
    SurvivorIDsInShelter.clear();
    // Both moving lists are empty by now, so all the paths go.
    ClearArrivalPaths();
    UpdateBounce();
}

} // namespace Island
