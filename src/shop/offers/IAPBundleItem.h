#pragma once

#include "foundation/Utils.h"

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;

/// A card of one power-up and how many of it, as the power-ups of a purchase are carried to their buttons.
class IAPBundleItem : public Component {
public:
    /// Hidden for `None`.
    void Setup(Utils::SpecialPowerType type, int count);

    Ref<OutlinedText> ItemCount;
    Ref<Sprite> ItemIcon;
    Ref<Sprite> Background;
};

/// Its origin is its middle.
Ref<IAPBundleItem> BuildBundleItem(NodeArg parent, Vec2 at);

} // namespace Island
