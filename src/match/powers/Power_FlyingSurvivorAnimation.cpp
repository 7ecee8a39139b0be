/*
 * Flies one load, a survivor or a whole shelter, in a somersaulting arc to another tile. Setup or
 * SetupAsShelter hangs the load under a pivot node and works out the path in the destination's
 * coordinates. UpdateAnimation then advances the flight until it returns true, and
 * CompleteAnimation delivers the load. Clear ends a flight without delivery. Survivor tells the
 * two kinds of load apart, so it is emptied after each flight.
 */
#include "match/powers/Power_FlyingSurvivorAnimation.h"

#include "engine/render/Sprite.h"
#include "foundation/animation/Mathfx.h"
#include "level/board/GameBoard.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

/// How far above the load's anchor the pivot sits.
constexpr float ROTATION_OFFSET = 24;
constexpr float kStandingHeight = -15;
/// In front of the destination and of everyone on it.
constexpr float kLandingZ = -1.5f;
/// The arc's height as a share of the distance flown.
constexpr float kArc = 0.75f;
/// A survivor who flies less than this far is thrown higher by kShortHopLift.
constexpr float kShortHop = 30;
constexpr float kShortHopLift = 60;
constexpr float kScaleAtTop = 1.5f;
constexpr float kSomersaults = 720;

} // namespace

void Power_FlyingSurvivorAnimation::Setup(Tile& destinationTile, Person_Game& survivor)
{
    Survivor = survivor;
    survivor.UpdateSprite_ForceLand();
    const Ref<TileWhale> orca = destinationTile.OrcaLayer;
    TakeOff(survivor.Owner(), destinationTile, orca ? orca->GetSurvivorHeight() : kStandingHeight);
    // Comes after TakeOff, which works out the middle anew. Over a distance of 20 the arc is 15
    // high, and the lift makes it 75.
    if (glm::distance(StartPosition, EndPosition) < kShortHop)
        MiddlePosition.y += kShortHopLift;
}

void Power_FlyingSurvivorAnimation::SetupAsShelter(Tile& destinationTile, Sprite& shelter, int survivorsInside)
{
    Shelter = shelter;
    // The people inside travel only as a number, which is added to the destination on landing.
    SurvivorsInShelter = survivorsInside;
    TakeOff(shelter.Owner(), destinationTile, kStandingHeight);
}

void Power_FlyingSurvivorAnimation::TakeOff(Node& load, Tile& destinationTile, float landingHeight)
{
    DestinationTile = destinationTile;
    // The order matters. The pivot first joins the load's parent, so the load's local position can
    // be used to place it 24 units above. Then it takes the load, and only then moves to the
    // destination with it.
    Parent->SetParent(*load.Parent(), Keep::LocalPlacement);
    Parent->SetLocalPosition(load.LocalPosition() + Vec3(0, ROTATION_OFFSET, 0));
    load.SetParent(*Parent);
    Parent->SetParent(*destinationTile.BounceLayer);

    // Read after the last change of parent, so that start and end are in the same coordinates.
    StartPosition = Parent->LocalPosition();
    // The pivot ends 24 units above the landing height: for a standing height of -15 it stops at
    // 9, and the load below it at -15.
    EndPosition = {0, ROTATION_OFFSET + landingHeight, kLandingZ};
    MiddlePosition = (StartPosition + EndPosition) / 2.0f;
    MiddlePosition.y += kArc * glm::distance(StartPosition, EndPosition);
    // Two full turns either way, so the load lands upright. A load starting from the left, or
    // straight above or below, turns the negative way.
    EndRotation = StartPosition.x <= 0 ? -kSomersaults : kSomersaults;
    counter = 0;
    Swoosh->SetMirrored(EndRotation > 0);
    Swoosh->SetAlpha(0);
}

bool Power_FlyingSurvivorAnimation::UpdateAnimation(float deltaTime)
{
    // The clamp makes the counter end at exactly 1, which the comparison at the end relies on.
    counter = std::min(counter + GameState::GameSpeed * deltaTime, 1.0f);

    const bool rising = counter < 0.5f;
    // Runs from 0 to 1 in each half of the flight: a counter of 0.25 and one of 0.75 both give
    // 0.5.
    const float half = rising ? 2 * counter : 2 * counter - 1;
    Vec3 position = Lerp(StartPosition, EndPosition, counter);
    // Only the height follows the arc; x and z keep the straight line from Lerp.
    position.y = rising ? Mathfx::EaseEnd(StartPosition.y, MiddlePosition.y, half)
                        : Mathfx::EaseStart(MiddlePosition.y, EndPosition.y, half);
    Parent->SetLocalPosition(position);
    Parent->SetLocalScale(rising ? Mathfx::EaseEnd(1, kScaleAtTop, half) : Mathfx::EaseStart(kScaleAtTop, 1, half));
    Parent->SetLocalRotation(EndRotation * counter);
    // Invisible at both ends and fully opaque halfway.
    Swoosh->SetAlpha(std::sin(counter * kPi));
    return counter == 1;
}

void Power_FlyingSurvivorAnimation::CompleteAnimation()
{
    Straighten();
    if (Survivor) {
        DestinationTile->TakeSurvivor(Survivor);
    } else {
        Tile& tile = *DestinationTile;
        // Adds to the people already there. A tile that has a shelter keeps it, and only a tile
        // without one is given a new one.
        tile.SetActiveAndRescuedSurvivorCount(tile.ActiveAndRescuedSurvivorCount() + SurvivorsInShelter);
        if (!tile.HasShelter())
            tile.GiveTileShelter(0, false);
        StowShelter();
    }
    Survivor = {};
}

// Works with either load or none. The load is hidden and moved to the board's node, so it no
// longer hangs on the pivot.
void Power_FlyingSurvivorAnimation::Clear()
{
    Straighten();
    if (Survivor) {
        Survivor->Deactivate();
        Survivor->Owner().SetParent(Utils::game->gb->Owner());
    }
    if (Shelter)
        StowShelter();
    Survivor = {};
}

// Called before the load leaves the pivot, so that it does not take along the scale or turn of a
// flight cut short.
void Power_FlyingSurvivorAnimation::Straighten()
{
    Parent->SetLocalScale(1);
    Parent->SetLocalRotation(0);
}

void Power_FlyingSurvivorAnimation::StowShelter()
{
    Shelter->SetActive(false);
    Shelter->Owner().SetParent(Utils::game->gb->Owner());
    Shelter = {};
}

} // namespace Island
