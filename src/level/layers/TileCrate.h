#pragma once

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Island {

/// Draws a crate, a parcel or an ice cube as it is broken open, and the item inside.
class TileCrate : public Component {
public:
    ENGINE_NESTED_ENUM(Contents, Diamonds, Valuable_Luggage, Valuable_PiggyBank, Valuable_MoneyBag, Valuable_Flamingo,
                       Valuable_BeachBag, Valuable_Suitcase, Endless_ExtraTurns, Endless_Present1, Endless_Present2,
                       Endless_Present3, Endless_BdayPresent1, Endless_BdayPresent2, Endless_BdayPresent3,
                       Endless_Diamonds, Endless_BeachBall1, Endless_BeachBall2, Endless_BeachBall3, Endless_BeachBall4,
                       Endless_PicnicBasket1, Endless_PicnicBasket2, Endless_PicnicBasket3, Endless_PicnicBasket4,
                       Endless_Pumpkin1, Endless_Pumpkin2, Endless_Pumpkin3, Endless_TreasureBottle,
                       Endless_TreasureEgg, Endless_TreasureCrown, Endless_TreasureMap, Endless_ChocolatesPink,
                       Endless_ChocolatesRed, Endless_ChocolatesYellow, None);

    /// A picture of SC_Game, which SC_UI has too.
    static std::string GetValuableSpriteName(Contents contents);
    /// The item as it is carried ashore: a picture of SC_Map.
    static std::string GetValuableSpriteNameForMapUnload(Contents contents);

    void Activate(Node& parent, int health, Contents contents);
    void Deactivate();
    void SetContents(Contents contents);
    /// `glow`: light shows through the first cracks.
    void UpdateCrate(int health, bool glow);

    /// Behind the item, and in front of it.
    Ref<Sprite> CrateBase;
    Ref<Sprite> CrateItem;
    Ref<Sprite> CrateTop;
    Contents CurrentContents = Contents::None;
};

} // namespace Island
