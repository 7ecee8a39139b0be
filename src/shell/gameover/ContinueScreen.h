#pragma once

#include "foundation/Prelude.h"

#include <array>

namespace Engine {
class Button;
class SlicedSprite;
} // namespace Engine

namespace Island {

class LanguageToggle;
class OutlinedText;
class Person_LargeUI;
class VIPTextEffect;

/// The offer to play on for diamonds when a level is about to be lost. Game::CanContinue decides whether it is made.
class ContinueScreen : public Component {
public:
    /// For another component to run, as this one is hidden until the delay is over.
    Routine Show(float delay);
    /// The panel and its buttons slide back down, and the screen is gone once they are out of sight.
    void Hide();
    /// Not while it slides away.
    bool IsActive() const { return ActiveSelf() && !_leaving; }

    Ref<Node> ContinuePanel;
    Ref<SlicedSprite> Panel;
    Ref<SlicedSprite> Well;
    Ref<OutlinedText> GameOverReasonLabel;
    Ref<OutlinedText> ContinueCostLabel;
    Ref<Button> ContinueScreen_ContinueButton;
    Ref<Button> ContinueScreen_EndButton;
    Ref<Node> ExtraLife;
    Ref<Node> ExtraTurns;
    Ref<Node> ExtraTime;
    Ref<Node> VIPWarning;
    Ref<Person_LargeUI> VIP;
    std::array<Ref<VIPTextEffect>, 3> VIPTextEffects;

private:
    void ShowWhatIsAtStake();
    /// A VIP at risk needs a taller well than a gift, for its tags to rise over it; the panel grows upwards from its
    /// foot to hold it (ContinueScreenLayout.cpp).
    void FitPanel(bool vipAtRisk);
    void EnableButtons(bool enabled);
    Routine SlideOut();

    bool _leaving = false;
};

Ref<ContinueScreen> BuildContinueScreen(Node& parent, LanguageToggle& languageToggle);

} // namespace Island
