#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// A turtle, which swims along its row and sinks lower and grows crosser at each hit.
class TileTurtle : public Component {
public:
    /// From 1 to 5.
    int Level() const { return _level; }
    void SetLevel(int startingLevel);
    /// False when it is at its top level already.
    bool Raise();
    bool ReadyToErupt() const;
    void Reset();

    bool MovingRight() const { return _movingRight; }
    void SetMovingRight(bool movingRight);

    void UpdateTurtle();
    Routine UpdateTurtleDelayed(float delay);

    float GetTurtleHeight() const;
    float GetSurvivorHeight() const;

    Ref<Sprite> Turtle;

private:
    bool _movingRight = true;
    int _level = 1;
};

} // namespace Island
