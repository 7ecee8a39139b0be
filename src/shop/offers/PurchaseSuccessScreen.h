#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class DialogPopup;
struct IAPDefinition;
class IAPOfferList;

/// Shows what a purchase has given. Closing it sets off what follows from the product, and the next waiting purchase.
class PurchaseSuccessScreen : public Component {
public:
    bool IsActive() const;

    void Show(const IAPDefinition& def);
    void Hide(bool animate);

    /// Above the top of the artwork, and its widest.
    static constexpr float kRaysY = 75;
    static constexpr float kRaysDiameter = 300;

    Ref<DialogPopup> Popup;
    /// The heading and the artwork.
    Ref<Node> TopParent;
    Ref<SlicedSprite> BackgroundPanel;
    Ref<Sprite> IAPSprite_AnySpriteSheet;
    /// The trees on either side of a house.
    Ref<Sprite> IAPSprite_ShopExtra3_Left;
    Ref<Sprite> IAPSprite_ShopExtra3_Right;
    Ref<Sprite> IAPSprite_Shop_LightFX;
    Ref<Sprite> Rays;
    Ref<IAPOfferList> OfferList;
    Ref<Button> CloseButton;

protected:
    void Awake() override;

private:
    void FitToList();
    void ShowArtwork(const IAPDefinition& def);
    void KeepOnScreen();
    void Celebrate(const IAPDefinition& def);

    const IAPDefinition* lastShownIAP = nullptr;
};

Ref<PurchaseSuccessScreen> BuildPurchaseSuccessScreen(Node& parent);

} // namespace Island
