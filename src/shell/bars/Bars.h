#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Game_UI;
class OutlinedText;

/// A balance on a pill, which is also the button that offers more.
struct BalanceButton {
    Ref<Node> Button;
    Ref<Sprite> Icon;
    Ref<OutlinedText> Label;
    Ref<Sprite> Plus;
};

/// The places on the bars that screens build their own widgets on. Each is a point of the screen's edge that slides
/// and hides with its set of bars.
struct Bars {
    Ref<Node> GameUpperLeft;
    Ref<Node> GameUpperCenter;
    Ref<Node> GameUpperRight;
    Ref<Node> GameLowerLeft;
    Ref<Node> GameLowerCenter;

    /// Stays in place whichever bars show.
    Ref<Node> MapUpperCenter;

    /// The upper left corner, for widgets below the balances, which end at y -90.
    Ref<Node> MenuEvent;
    Ref<Node> MenuDailyChallenge;
    Ref<Node> MenuUpperRight;

    /// The lives screen writes to these.
    BalanceButton Lives;
    Ref<OutlinedText> LifeTimerLabel;
    /// Badges go on these, at kBadgeCorner.
    Ref<Node> ShopButton;
    Ref<Node> CollectionButton;

    static constexpr Vec2 kBadgeCorner{38, 46};
};

/// Builds the bars with the hub's own buttons and labels.
Bars BuildBars(Game_UI& hub);

/// The diamond balance as the bars show it, 156 by 48 with its icon, for screens that show it too.
BalanceButton BuildDiamondBalance(NodeArg parent, std::string name, Vec2 at);

} // namespace Island
