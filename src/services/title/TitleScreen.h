#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class FadeTarget;
class OutlinedText;

/// Covers the loading of the save, plays the logo, and then leads a returning player to the island and offers a new one
/// the first level. It destroys itself once it has been left.
class TitleScreen : public Component {
public:
    /// Runs once, whoever starts it and however often.
    Routine HideTitleAnimation();
    /// The logo and the buttons.
    void ShowTitleUI(bool show);
    /// Fades them in again, `delay` seconds on, as the settings close over them: once the settings' page has gone, so
    /// that nothing of the two lies over the other. The logo keeps behind the settings' title bar until the bar has
    /// gone, so that the bar leaves in front of it, as the settings lay over the title.
    void ShowTitleUIUnderLeavingBar(float delay);
    /// Once it has handed the island to the player, its logo and buttons are gone for good, though it lingers unseen
    /// before it is destroyed.
    bool HasLeft() const { return left; }

    Ref<Node> Logo_Parent;
    Ref<Sprite> Logo_Tile;
    Ref<Sprite> Logo_Character;
    Ref<Sprite> Logo_Title;
    /// Where the loading icon comes to rest on the logo.
    Ref<Node> CharacterHomesPosition;
    /// Switched on as it lands there.
    Ref<Node> Logo_Effects;

    /// Keeps what lies behind the title out of reach until the island is handed to the player.
    Ref<Node> Backdrop;

    Ref<Node> LoadingParent;
    Ref<SlicedSprite> LoadingBackground;
    Ref<Sprite> LoadingIcon;
    Ref<OutlinedText> LoadingLabel;

    Ref<Node> Button_Parent;
    Ref<SlicedSprite> PlayButton;
    Ref<OutlinedText> PlayButtonLabel;
    Ref<SlicedSprite> LanguageButton;
    Ref<OutlinedText> LanguageButtonLabel;
    Ref<Sprite> LanguageButtonIcon1;
    Ref<Sprite> LanguageButtonIcon2;
    Ref<Sprite> SettingsButton;
    Ref<Sprite> SettingsIcon;

protected:
    void Awake() override;
    void Start() override;

private:
    void GameUI_OnFullyLoaded();
    Routine ShowTitleAnimation();
    void PlaceLogo();
    Routine AssembleLogo();
    Routine RevealIsland();
    Routine WelcomeNewPlayer();
    void LeaveForIsland();
    Routine HandOver(float after);
    Routine BringLogoForwardOnceBarHasGone();
    void PutLogoBehindBar();
    Routine FadeTitleUIAway();
    Routine FadeTitleUIBack(float delay);
    float LogoAwayY() const;
    void SetButtonsEnabled(bool enabled);

    std::vector<FadeTarget> ButtonParts() const;
    void SetButtonAlpha(float alpha);
    void FadeButtons(float startAlpha, float endAlpha, float time);
    void ShowPlayButton();
    void PlayButton_ButtonPressedEvent();
    void LanguageButton_ButtonPressedEvent();
    void SettingsButton_ButtonPressedEvent();

    bool showingTouristWentHome = false;
    /// The last level's people or valuables are still to be unloaded, so the menu must wait.
    bool showingMissedIslandUpgrade = false;
    bool hideAnimationStarted = false;
    bool left = false;
    bool gameStarted = false;
    RoutineHandle logoBehindBar;
    RoutineHandle titleUIFade;
    float logoZ = 0;
    /// Where the logo rests once it has been assembled, and comes back to from the settings.
    float logoRestY = 0;
};

Ref<TitleScreen> BuildTitleScreen(Node& parent);

/// The title's loading indicator, which the loader scene shows too so that one runs into the other.
struct LoadingIndicator {
    Ref<Node> Root;
    Ref<SlicedSprite> Background;
    Ref<Sprite> Icon;
    Ref<OutlinedText> Label;
};
LoadingIndicator BuildLoadingIndicator(Node& parent);

} // namespace Island
