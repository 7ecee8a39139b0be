#pragma once

#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"

namespace Engine {
class Drawable;
}

namespace Island {

/// The opening trailer's recording mode: masks at the sides and a camera that pulls back as a level starts. It exists
/// only while Utils::Config_OpeningTrailerVideo is on; in test mode S starts the level in play.
class Trailer : public Component {
public:
    Routine ZoomOutForLevelStart();

    Ref<Node> LeftGameMask;
    Ref<Node> RightGameMask;
    Ref<Node> LeftUIMask;
    Ref<Node> RightUIMask;
    Ref<Drawable> GameBackground;
    float baseZoom = 2;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Node>> Masks() const { return {LeftGameMask, RightGameMask, LeftUIMask, RightUIMask}; }
};

} // namespace Island
