#pragma once

#include "foundation/Prelude.h"
#include "shop/ProductType.h"

namespace Engine {
class Sprite;
}

namespace Island {

struct IAPDefinition;
class OutlinedText;

/// The shop's tile of a bundle of diamonds and power-ups. Without a product it stays blank.
class IAPBundleButton : public Component {
public:
    void Setup(IAPDefinitions::ProductType type, std::string_view graphicName, std::string_view keyName);
    /// Also the texts that depend on the language.
    void RefreshPrice();
    /// Empty without a product.
    std::string GetLocalisedPrice() const;
    Ref<OutlinedText> GetPriceLabel() const { return PriceLabel; }

    const IAPDefinition* def = nullptr;
    bool IsSetup = false;
    Ref<Sprite> Background;
    Ref<OutlinedText> IAPNameLabel;
    Ref<Node> DiamondLabelSprite;
    Ref<OutlinedText> DiamondLabel;
    Ref<OutlinedText> PriceLabel;
    Ref<Sprite> PowerupSprite;
    Ref<OutlinedText> PowerupLabel;
    Ref<Sprite> BundleGraphic;
};

/// The shop's tile of a pack of diamonds.
class IAPDiamondButton : public Component {
public:
    void Setup(IAPDefinitions::ProductType type);
    void RefreshPrice();

    const IAPDefinition* def = nullptr;
    Ref<OutlinedText> DiamondLabel;
    Ref<OutlinedText> PriceLabel;
    Ref<Sprite> DiamondSprite;
};

inline constexpr Vec2 kBundleTileSize{496, 168};
/// Two of these fill a row.
inline constexpr Vec2 kSquareTileSize{242, 208};

/// A tile's origin is its middle; it is set up for its product later. The shop handles its buttons, by their names.
Ref<IAPBundleButton> BuildBundleTile(Node& parent, Vec2 at, std::string name);
Ref<IAPDiamondButton> BuildDiamondTile(Node& parent, Vec2 at, IAPDefinitions::ProductType type);

} // namespace Island
