#pragma once

#include "engine/scene/Camera.h"
#include "foundation/Prelude.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {
class SlicedSprite;
}

namespace Island {

/// The sky and clouds behind full-screen menus, which also serve as the curtain between the island and the board.
class CloudBackgroundScreen : public Component {
public:
    enum class DisplayState {
        Opened,
        PartialOpened,
        SkyOnly_Dark,
        PartialClosed_Light,
        PartialClosed_Normal,
        PartialClosed_Dark,
        Closed
    };
    enum class TitleBarType { None, Shop, Settings, VIP };

    /// How far a title bar reaches down from the top of the safe area.
    static constexpr float kTitleBarHeight = 96;
    /// Of that height, the shadow that the bar casts under its painted edge.
    static constexpr float kTitleBarShadow = 5;
    /// The title bar stands this far in front of the sky and the clouds, leaving room between them for what a page
    /// lets fall behind its bar.
    static constexpr float kTitleBarForward = 0.1f;

    /// Takes over from any change still under way. Every duration is divided by `speedModifier`. Without
    /// `changeColor` an animated change only fades the sky.
    void ChangeDisplayState(DisplayState newState, bool animate, TitleBarType titleBar, float speedModifier,
                            bool changeColor);
    void ShowHideTitleBar(TitleBarType titleBar, bool animate, float speedModifier);
    /// The clouds are parting, and the sky or a cloud still shows: it is switched off only once the slowest cloud has
    /// ended its slide, long after all has left the screen when the sky opens slowly.
    bool IsParting() const;

    DisplayState CurrentState = DisplayState::Closed;
    DisplayState PreviousState = DisplayState::Closed;
    TitleBarType CurrentTitleBar = TitleBarType::None;

    /// The cloud slides; its picture circles within it.
    struct Cloud {
        Ref<Node> Slider;
        Ref<Node> Picture;
    };
    enum CloudIndex { LeftCloud1, LeftCloud2, RightCloud1, RightCloud2, CloudCount };

    Ref<SlicedSprite> SkyBackground;
    Ref<Node> CloudParent;
    std::array<Cloud, CloudCount> Clouds;
    Ref<Node> TitleBar;
    Ref<Node> MainBar_Shop;
    Ref<Node> MainBar_Settings;
    Ref<Node> MainBar_VIP;
    /// The bars behind the pages, switched off while a title bar is shown, as soon as the sky covers them: its page
    /// has counters of its own, and the bars would show beside them, and the foot bar through the gaps of the page's
    /// lists.
    std::vector<Ref<Node>> HiddenUnderTitleBar;
    /// Set for the next change only, for a level's bars: they wait for the sky to cover them under a darkened sky
    /// too, rather than vanish from over the board as it begins to close.
    bool BarsGoWithTheSky = false;
    /// What stands on the title bar's corners for each page, such as its close button: it slides with the bar.
    std::vector<Ref<Node>> TitleBarRiders;
    /// Raised as the sky begins to close over the island and the interface.
    Event<> StartsClosing;

protected:
    void Update() override;

private:
    void CancelChange();
    void PlaceClouds(DisplayState state);
    void FadeSky(float speedModifier, bool changeColor);
    void SlideClouds(float speedModifier);
    void SetupTitleBar(TitleBarType titleBar);
    /// The bar, and its riders as far from their rest as the bar is.
    void PlaceTitleBar(float y);
    Routine HideTitleBarAfterDelay(float delay);
    void ShowBarsUnderTitleBar(bool show);
    Routine HideBarsAfterDelay(float delay);
    static Routine HideAfterDelay(Ref<Node> go, float delay);

    /// The clouds' angle on their circles.
    float counter = 0;
    RoutineHandle pendingHide;
    RoutineHandle pendingTitleBarHide;
    RoutineHandle pendingBarsHide;
};

/// How long the sky takes, closing over the island at the usual speed, to hide it.
float SkyCoversSeconds();
/// Holds a page's content back while the sky closes behind it, rather than let it stand over the island or the board
/// that still shows through, and then brings it in. The page's own component runs it, when it opens over an open sky.
Routine BringInOnceSkyCovers(Ref<Node> content);
/// As BringInOnceSkyCovers, but the content comes in at its full size, `fade` taking it from 0 to 1 once the sky
/// covers: for a page whose clip would cut what grows into it. Until then it is out of sight and out of reach.
Routine FadeInOnceSkyCovers(Ref<Node> content, std::function<void(float)> fade);
/// Puts the content back at its full size at once, as the page closes. A fade stops where it is.
void StopBringingIn(Node& content);

/// A screen of the interface, closed at first. Screens added to `parent` later lie in front of it.
Ref<CloudBackgroundScreen> BuildCloudBackgroundScreen(Node& parent);

/// Makes `page` a full-screen menu with a close button on the title bar. Returns the node for its content, which is
/// cut off under that bar.
Node& AddCloudPage(Node& page, std::string closeButtonName, const Ref<CloudBackgroundScreen>& clouds);
/// A holder on `page` for what stands in front of it and rises out of it, such as a shower of prizes: cut off at the
/// painted edge of the title bar, it seems to pass behind the bar.
Node& AddBehindTitleBar(Node& page, std::string name);
/// A corner of a page's title bar, for its buttons and balances: they slide in and out with the bar.
Node& AddTitleBarCorner(Node& page, std::string name, CameraAnchor::Point point,
                        const Ref<CloudBackgroundScreen>& clouds);

} // namespace Island
