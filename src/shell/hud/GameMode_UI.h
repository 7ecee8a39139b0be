#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;

/// Shows the level's limit: the turns left, the time left, or a row of hearts.
class GameMode_UI : public Component {
public:
    /// For the level in play.
    void Setup();
    void Hide();
    /// The first heart drops into its place.
    void ShowExtraLifeAnimation();

    void UpdateHearts();
    void UpdateTurns();
    void UpdateTime();

    Ref<Node> LivesParent;
    /// From the left.
    std::vector<Ref<Sprite>> Hearts;
    Ref<Node> TimeParent;
    Ref<OutlinedText> TimeRemainingLabel;
    Ref<Node> TurnParent;
    Ref<OutlinedText> TurnsRemainingLabel;

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawExtraLife();
    void ShowTurns(int turns);
    Routine CountTurnsUp(float wait);

    bool animateExtraLife = false;
    float extraLifeAnimationCounter = 0;
    float heartScale = 0.3f;
    /// What the turns' label says.
    int turnsShown = 0;
    /// Whether the label counts up to the turns left.
    bool countingUp = false;
};

} // namespace Island
