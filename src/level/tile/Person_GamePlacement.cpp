/*
 * Places a survivor on its tile and walks it in and out of a shelter. SetPosition normally moves
 * the whole object to one of the tile's places. During the walk in, the object stands still before
 * the hut and only the puppet moves within it. SetEnteringShelter starts that walk, and
 * UpdateEnteringShelterAnimation must then be called each frame until it returns true.
 */
#include "engine/scene/Tween.h"
#include "foundation/people/Person.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr Vec2 PersonPositions[] = {{0, -20},  {-15, -8}, {14, -10}, {-13, -28}, {13, -27}, {-9, -17},
                                    {10, -15}, {-1, -29}, {1, -9},   {-16, -19}, {16, -28}};
constexpr float kAfloatY = -10;

// The walk into a shelter: the survivor stands before the hut, and the puppet moves within it to the door.
constexpr Vec3 animateEnteringHouseBasePosition{0, -30, Person_Game::GetZ(-30)};
constexpr Vec3 EnteringShelterStartPositions[] = {{-9, -2, -0.002f}, {9, -2, -0.002f}, {-3, -3, -0.003f},
                                                  {-14, 2, -0.001f}, {15, 2, -0.001f}, {5, -3, -0.003f}};
constexpr Vec3 animateEnteringHouseEndPosition{0, 8, 0};
constexpr float kWalkSeconds = 0.5f;
constexpr float kScaleAtDoor = 0.75f;
constexpr float kExitSeconds = 0.4f;

bool CarriesSurvivorsAfloat(int type)
{
    return type == LAYERID_FLOATINGICESHEET || type == LAYERID_WHALE || type == LAYERID_ORCA || type == LAYERID_TURTLE;
}

/// Whole numbers, short of `max`.
Vec2 RandomPlace(glm::ivec2 min, glm::ivec2 max)
{
    const int x = Utils::random.Next(min.x, max.x);
    return {x, Utils::random.Next(min.y, max.y)};
}

} // namespace

void Person_Game::ResetPuppet()
{
    // Cleared so that the next SetPosition uses the places on the tile again and not the walk.
    animateEnteringHouse = false;
    Person->Owner().SetLocalPosition(Vec3(0));
    UpdateSprite();
}

void Person_Game::UpdateSprite()
{
    Person->Setup(Definition, /*isSwimming*/ !_hasRaftOrLand, /*large*/ false);
    // Starts the animation only when it is not running, so repeated calls do not set it back.
    if (_hasRaftOrLand && !Person->IsLoitering())
        Person->ShowLoiteringAnimation();
}

void Person_Game::UpdateSprite_ForceLand()
{
    // Shows the survivor on land whatever _hasRaftOrLand says. The next UpdateSprite goes by the
    // flag again.
    Person->Setup(Definition, /*isSwimming*/ false, /*large*/ false);
}

void Person_Game::SetFacingDirection(bool faceRight)
{
    Person->StopAnimations();
    Person->SetFacingDirection(faceRight);
}

void Person_Game::SetPosition(int index)
{
    // While walking, the index chooses only where the walk starts. The progress made so far is
    // kept, so a new index shifts the path without restarting it.
    if (animateEnteringHouse) {
        Owner().SetLocalPosition(animateEnteringHouseBasePosition);
        animateEnteringHouseStartPosition = GetEnteringShelterStartPosition(index);
        PlacePuppetOnWalk();
        return;
    }
    Vec3 place = GetPosition(index);
    if (CarriesSurvivorsAfloat(tileType))
        place.y = kAfloatY;
    Owner().SetLocalPosition(place);
}

Vec3 Person_Game::GetPosition(int index)
{
    // The index must not be negative. Indices 0 to 10 have fixed places, and from 11 on each call
    // draws a new one, so asking twice gives different answers.
    const Vec2 place =
        index < std::ssize(PersonPositions) ? PersonPositions[index] : RandomPlace({-13, -28}, {13, -11});
    return {place, GetZ(place.y)};
}

Vec3 Person_Game::GetEnteringShelterStartPosition(int index)
{
    if (index < std::ssize(EnteringShelterStartPositions))
        return EnteringShelterStartPositions[index];
    return {RandomPlace({-12, -3}, {12, 2}), 0};
}

void Person_Game::SetEnteringShelter(int positionIndex, float waitTime)
{
    const bool atOnce = Utils::TestMode && GameState::AutoPlay;
    Person->StopAnimations();
    animationWaitCounter = atOnce ? 0 : waitTime;
    // Starting at 1 makes the first UpdateEnteringShelterAnimation report the survivor as inside.
    animateEnteringHouseCounter = atOnce ? 1 : 0;
    // Set before SetPosition, which looks at it to choose the walk.
    animateEnteringHouse = true;
    SetPosition(positionIndex);
}

bool Person_Game::UpdateEnteringShelterAnimation()
{
    if (animationWaitCounter > 0) {
        animationWaitCounter -= Time::Delta();
        // The frame that uses up the wait still returns false, and the walk begins with the next
        // one.
        return false;
    }
    animateEnteringHouseCounter += Time::Delta() / kWalkSeconds;
    animateEnteringHouse = animateEnteringHouseCounter < 1;
    if (animateEnteringHouse)
        PlacePuppetOnWalk();
    return !animateEnteringHouse;
}

void Person_Game::PlacePuppetOnWalk()
{
    Person->Owner().SetLocalPosition(
        Lerp(animateEnteringHouseStartPosition, animateEnteringHouseEndPosition, animateEnteringHouseCounter));
    // Halfway along the scale is 0.875.
    Person->SetScale(Lerp(1.0f, kScaleAtDoor, animateEnteringHouseCounter));
}

void Person_Game::SetExitShelterPosition(int positionIndex)
{
    // Brings the puppet back to the object's origin first, because on the way out the object
    // itself moves. For index 0 it goes from (0, -30) to (-9, -32).
    ResetPuppet();
    Owner().SetLocalPosition(animateEnteringHouseBasePosition);
    Tween::MoveLocal(this, animateEnteringHouseBasePosition + GetEnteringShelterStartPosition(positionIndex),
                     kExitSeconds);
}

} // namespace Island
