/*
 * Places the rescue boat beside the board and fills its seats. SurvivorsNotOnTiles ties the steps
 * together: its size selects the next seat, so a boarding reads its seat first and adds the
 * survivor afterwards. A survivor is either seated at once or jumps across, and a jump ends in a
 * routine that hands the jumper from the boat's node to the bobbing hull.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/util/SceneUtils.h"
#include "island/actors/RescueBoat.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/tile/Person_Game.h"
#include "progress/Lives.h"

namespace Island {
namespace {

// The seats in the order in which they are taken. A full boat starts again from the first.
constexpr Vec3 SurvivorBoatPositions[] = {
    {7, -13, -0.03f},   {20, -22, -0.05f},  {17, -5, -0.02f},  {2, -19, -0.04f},  {3, -2, -0.01f},
    {16, -20, -0.045f}, {10, -11, -0.025f}, {14, -3, -0.015f}, {0, -17, -0.035f}, {5, 0, -0.005f},
};
// Must have as many entries as the table above, because GetSurvivorBoatPosition binds one array
// reference to either of them.
constexpr Vec3 SurvivorLuxuryBoatPositions[] = {
    {32, -9, -0.03f},   {45, -12.5f, -0.05f}, {42, -7, -0.02f},  {27, -12, -0.04f}, {28, -5.5f, -0.01f},
    {41, -11, -0.045f}, {35, -10, -0.025f},   {39, -6, -0.015f}, {25, -8, -0.035f}, {30, -4.5f, -0.005f},
};

/// From the centre of the nearest row.
constexpr float kBoatDistance = 70;
/// Passengers stand as they do on land.
constexpr int kDeckHeight = GameRules::LAYERID_MAXWATERLEVEL + 1;

// A jump 120 units to the left takes 0.5 + 120 / 480 = 0.75 seconds and leans by 120 * 10 / 240 =
// 5 degrees.
constexpr float kShortestJumpSeconds = 0.5f;
constexpr float kJumpUnitsPerSecond = 480;
constexpr float kJumpDegreesPerUnit = 10.0f / 240;
constexpr float kJumpRise = 5;
constexpr float kJumpScale = 1.1f;
constexpr float kSettleSeconds = 0.1f;

/// Up for a third of the time and down for the rest, leaning one way and then the other.
void PlayJump(Node& jumper, Vec3 seat, float tilt, float seconds)
{
    // Scale, lean and height change on these thirds through delayed tweens, while the sideways
    // movement runs evenly over the whole time.
    const float third = seconds / 3;
    Tween::Scale(jumper, kJumpScale, third).Ease(Ease::InOutQuad);
    Tween::Scale(jumper, 1.0f, 2 * third).Delay(third).Ease(Ease::InOutQuad);
    Tween::Rotate(jumper, tilt, third).Ease(Ease::InOutCubic);
    Tween::Rotate(jumper, -tilt, third).Delay(third).Ease(Ease::InOutCubic);
    Tween::Rotate(jumper, 0.0f, third).Delay(2 * third).Ease(Ease::InOutCubic);
    Tween::MoveLocalY(jumper, jumper.LocalPosition().y + kJumpRise, third).Ease(Ease::OutCubic);
    Tween::MoveLocalY(jumper, seat.y, 2 * third).Delay(third).Ease(Ease::InCubic);
    Tween::MoveLocalX(jumper, seat.x, seconds);
}

} // namespace

// The win condition is tested first, so a pirate level that also has it gets its boat below the
// board. On other levels the boat is hidden.
void GameBoard::PlaceRescueBoat()
{
    const bool waitsBelow = GameRules::Rules->WinCondition == Utils::WinCondition::AllFloatingSurvivorsRescued;
    if (!waitsBelow && !GameRules::IsPirateLevel())
        return RescueBoat->HideOnGameBoard();
    const float x = GetBoardCenterPosition().x;
    const float topRow = static_cast<float>(MaxActiveY) * Utils::TileSize;
    // This also decides which seat table later boardings use.
    RescueBoat->SetIsLuxuryBoat(Utils::HasLuxuryRescueBoat());
    RescueBoat->ShowOnGameBoard(waitsBelow ? Vec3(x, -kBoatDistance, -1) : Vec3(x, topRow + kBoatDistance, 0));
}

Vec3 GameBoard::GetSurvivorBoatPosition() const
{
    // With ten passengers aboard the index is 10 % 10 = 0, so the eleventh shares the first seat.
    const auto& seats = RescueBoat->IsLuxuryBoat() ? SurvivorLuxuryBoatPositions : SurvivorBoatPositions;
    return seats[SurvivorsNotOnTiles.size() % std::size(seats)];
}

// Seats a pooled survivor without a jump.
void GameBoard::AddSurvivorToRescueBoat()
{
    const Ref<Person_Game> survivor = Utils::objectManager->GetGamePerson();
    Node& hull = RescueBoat->BoatSprite->Owner();
    survivor->Owner().SetParent(RescueBoat->Owner());
    // The hull's bob is added because the seat is meant relative to the hull. With the hull at y
    // 3, a seat at -13 is placed at -10 in the boat's space, which is -13 again once the hull
    // becomes the parent.
    survivor->Owner().SetLocalPosition(GetSurvivorBoatPosition() + Vec3(0, hull.LocalPosition().y, 0));
    survivor->Activate(kDeckHeight);
    SurvivorsNotOnTiles.push_back(survivor);
    survivor->Owner().SetParent(hull);
    Rescues::BoatBoarded.Raise();
}

void GameBoard::JumpSurvivorToRescueBoat(Ref<Person_Game> p)
{
    Node& jumper = p->Owner();
    // During the flight the parent is the boat and not its hull, so the bob does not disturb the
    // tweens towards the seat.
    jumper.SetParent(RescueBoat->Owner());
    const Vec3 seat = GetSurvivorBoatPosition();
    Utils::SetLocalZ(jumper, seat.z);

    const float across = seat.x - jumper.LocalPosition().x;
    const float seconds = kShortestJumpSeconds + std::abs(across) / kJumpUnitsPerSecond;
    p->SetFacingDirection(across > 0);
    PlayJump(jumper, seat, across * kJumpDegreesPerUnit, seconds);

    // Counted at take-off, so that a second survivor who jumps before this one lands gets the next
    // seat.
    SurvivorsNotOnTiles.push_back(p);
    Rescues::BoatBoarded.Raise();
    StartRoutine(p->Person->ShowLoiteringAnimationWithDelay(seconds + kSettleSeconds));
    StartRoutine(PutSurvivorOnRescueBoatDelay(p, seconds + kSettleSeconds));
}

Routine GameBoard::PutSurvivorOnRescueBoatDelay(Ref<Person_Game> pg, float delay)
{
    co_await Seconds(delay);
    co_await EndOfFrame();
    // The jump was aimed at a seat of the boat at rest, wherever in its bob it is now.
    Node& hull = RescueBoat->BoatSprite->Owner();
    // With the hull at y 3, attaching directly would leave a jumper at -13 with a local y of -16,
    // and so 3 units too low for good. At height 0 the local y stays -13.
    const Vec3 bobbing = hull.LocalPosition();
    Utils::SetLocalY(hull, 0);
    pg->Owner().SetParent(hull);
    hull.SetLocalPosition(bobbing);
}

void GameBoard::DriveRescueBoatAway()
{
    RescueBoat->AnimateLeavingGameBoard();
}

} // namespace Island
