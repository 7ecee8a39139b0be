#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class MapTile;

/// Floats over the building of a VIP whose collection is complete, until the statues have been collected.
class RewardBubble : public Component {
public:
    static constexpr Vec2 kPictureSize{50, 58};

    void Activate(MapTile& linkedTile, bool animate);
    void Deactivate();

    Ref<Sprite> RewardSprite;
    Ref<MapTile> LinkedMapTile;
};

Ref<RewardBubble> BuildRewardBubble(Node& parent);

} // namespace Island
