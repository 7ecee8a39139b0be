#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {

class OutlinedText;
class Person;

/// One collectable card: blue for a rescued VIP, gold once the kind is complete, and a grey silhouette before the
/// first.
class VIPCard : public Component {
public:
    static constexpr Vec2 kSize{148, 204};

    /// Without a variation it shows the kind's first rescue, or else its silhouette.
    void Setup(SurvivorDefinitions::SurvivorType type, std::optional<SurvivorVariation> variation,
               bool completedCollection);
    void Refresh();
    void HideNewLabel();

    SurvivorDefinitions::SurvivorType SurvivorType() const { return def.SurvivorType; }
    bool IsUnlocked() const { return unlocked; }

    Ref<Engine::Sprite> Background;
    Ref<OutlinedText> VIPNameLabel;
    Ref<Node> NewLabel;
    Ref<Person> VIP;
    Ref<Engine::Sprite> Silhouette;

private:
    bool unlocked = false;
    bool completeCollection = false;
    SurvivorDefinition def;
    std::optional<SurvivorVariation> sv;
};

Ref<VIPCard> BuildVIPCard(Node& parent);

} // namespace Island
