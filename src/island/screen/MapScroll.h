#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// Lets the pointer drag its node about, for a map that moves under a fixed camera.
class MapScroll : public Component {
public:
    void SetAllowScrolling(bool allow);

    /// Stays set for a moment after the release, so that the end of a drag is not taken for a tap.
    bool IsScrolling = false;

protected:
    void Update() override;

private:
    Routine EndScrolling();

    bool allowScrolling = false;
    Vec2 lastMousePosition{0};
};

} // namespace Island
