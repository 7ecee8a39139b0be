/*
 * Keeps a turtle's level and direction, and fits its picture and height to them. Every change of
 * level passes through `SetLevel`, whose clamp keeps the height tables within bounds.
 */
#include "level/layers/TileTurtle.h"

#include "engine/render/Sprite.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameRules.h"

namespace Island {
namespace {

using GameRules::TURTLE_MAXTURNS;

/// By level, from 1.
constexpr std::array<float, TURTLE_MAXTURNS> kPictureHeights{0, 0, 4, 12, 20};
// Applied by the caller, not here. At level 3 the picture is at 4 and the survivors at 2.
constexpr std::array<float, TURTLE_MAXTURNS> kSurvivorHeights{6, 6, 2, 0, -1};

} // namespace

void TileTurtle::SetLevel(int startingLevel)
{
    _level = std::clamp(startingLevel, 1, TURTLE_MAXTURNS);
    UpdateTurtle();
}

bool TileTurtle::Raise()
{
    // At the top level nothing changes, not even the picture.
    if (ReadyToErupt())
        return false;
    SetLevel(_level + 1);
    return true;
}

bool TileTurtle::ReadyToErupt() const
{
    return _level >= TURTLE_MAXTURNS;
}

void TileTurtle::Reset()
{
    SetMovingRight(true);
    SetLevel(1);
}

void TileTurtle::SetMovingRight(bool movingRight)
{
    _movingRight = movingRight;
    Turtle->SetMirrored(movingRight);
}

void TileTurtle::UpdateTurtle()
{
    Turtle->SetSprite("turtle_state" + std::to_string(_level));
    Utils::SetLocalY(Turtle, GetTurtleHeight());
}

Routine TileTurtle::UpdateTurtleDelayed(float delay)
{
    co_await Seconds(delay);
    // Shows the level held when the delay ends, not the one at the call.
    UpdateTurtle();
}

float TileTurtle::GetTurtleHeight() const
{
    return kPictureHeights[_level - 1];
}

float TileTurtle::GetSurvivorHeight() const
{
    return kSurvivorHeights[_level - 1];
}

} // namespace Island
