#pragma once

#include "level/layers/TileCrate.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {

class OutlinedText;
class Person;

/// A large figure of a rescued person or a valuable, with the diamonds it earned rising over it. Crediting them is the
/// game-over screen's business.
class Person_LargeUI : public Component {
public:
    struct Entrance {
        bool ShowWhiteFlash = false;
        bool Pulse = false;
        int DiamondAward = 0;
    };

    void Activate(const SurvivorDefinition& definition, Node& parent, Vec3 localPosition, Entrance entrance);
    void ActivateAsValuable(TileCrate::Contents valuableType, Node& parent, Vec3 localPosition, int diamondAward);
    void Deactivate() { SetActive(false); }

    Ref<Island::Person> Person;
    Ref<Sprite> ValuableSprite;
    Ref<Node> DiamondParent;
    Ref<Sprite> DiamondSprite;
    Ref<OutlinedText> DiamondLabel;
    /// None for a valuable.
    std::optional<SurvivorDefinition> Definition;

private:
    void Appear(Node& parent, Vec3 localPosition);
    void Award(int diamonds, float riseSeconds, float fadeDelay);
    Routine DelayFade(float delay);
};

Ref<Person_LargeUI> BuildPerson_LargeUI(Node& parent);

/// Swells for a moment and settles again.
void PulseFigure(NodeArg figure);

} // namespace Island
