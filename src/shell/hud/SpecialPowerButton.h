#pragma once

#include "foundation/Utils.h"

namespace Engine {
class Button;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class Pulse;

/// A power-up's card, with the player's stock of it. In a level it is pressed to arm the power-up; shops only show it.
class SpecialPowerButton : public Component {
public:
    /// `showAsLocked` takes no presses; `forceAllow` leaves the padlock off a power-up that is not unlocked yet.
    void Setup(Utils::SpecialPowerType spt, bool showAsLocked = false, bool forceAllow = false,
               bool hideCountOrPrice = false);
    /// Without `showRealCount` the count reads 1.
    void SetupForDisplayOnly(Utils::SpecialPowerType spt, bool showLocked, bool showRealCount);
    /// For a card that stands for one of several that are counted beside it: it shows no count, until Setup.
    void HideCount();
    void Refresh();

    bool IsActive() const { return ActiveSelf(); }
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    /// Spends one, and saves.
    void Use();

    /// For three bought cards that are still on their way: each then arrives with a ShowSinglePulse.
    void SetCountMinus3();
    /// After `delay`, the card pulses and shows the stock plus `countAdjustment`.
    void ShowSinglePulse(float delay, int countAdjustment);
    Routine PopInPlusButton(float delay);

    Ref<SlicedSprite> Background;
    Ref<Sprite> IconSprite;
    /// Its parent is the badge that it stands on.
    Ref<OutlinedText> CountLabel;
    Ref<Node> LockedState;
    Ref<Pulse> pulseScript;
    // Only a card of the level's bar has these three.
    Ref<SlicedSprite> SelectedBackground;
    Ref<Sprite> PlusIcon;
    Ref<Button> ButtonScript;

    Utils::SpecialPowerType SpecialPowerType = Utils::SpecialPowerType::Shuffle;

private:
    void ShowHalo(bool show);
    int Stock() const;
    bool ShowsCount() const;
    void RefreshCount();
    void RefreshPlusIcon();
    void RefreshPictures();
    void EnableButton(bool enable);
    Routine SinglePulse(float delay, int countAdjustment);

    bool _selected = false;
    bool displayOnly = false;
    bool displayOnlyShowLocked = false;
    bool displayOnlyShowCount = false;
    bool alwaysHideCountOrPrice = false;
};

inline constexpr Vec2 kPowerUpCardSize{96, 106};

/// A card without buttons, for a shop or a tutorial. To size it, scale its parent: the card's own scale is animated.
Ref<SpecialPowerButton> BuildPowerUpCard(NodeArg parent, Vec2 at);

} // namespace Island
