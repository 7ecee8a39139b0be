#pragma once

#include "foundation/Prelude.h"
#include "shop/ProductType.h"

namespace Island {

struct IAPDefinition;
class OutlinedText;

/// The shop's tile of a bundle of diamonds and power-ups.
class IAPBundleButton : public Component {
public:
    /// Also the texts that depend on the language.
    void RefreshPrice();

    const IAPDefinition* def = nullptr;
    Ref<Node> DiamondLabelSprite;
    Ref<OutlinedText> DiamondLabel;
    Ref<OutlinedText> PowerupLabel;
    Ref<OutlinedText> PriceLabel;
};

/// The shop's tile of a pack of diamonds.
class IAPDiamondButton : public Component {
public:
    void RefreshPrice();

    const IAPDefinition* def = nullptr;
    Ref<OutlinedText> PriceLabel;
};

inline constexpr Vec2 kBundleTileSize{496, 168};
/// Two of these fill a row.
inline constexpr Vec2 kSquareTileSize{242, 208};

/// A tile's origin is its middle. The shop handles its buttons, by their names.
Ref<IAPBundleButton> BuildBundleTile(Node& parent, Vec2 at, IAPDefinitions::ProductType type);
Ref<IAPDiamondButton> BuildDiamondTile(Node& parent, Vec2 at, IAPDefinitions::ProductType type);

} // namespace Island
