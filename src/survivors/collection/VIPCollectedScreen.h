#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Engine {
class Button;
class SlicedSprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class VIPCard;
struct Bars;
struct SurvivorDefinition;

/// Presents the card of a VIP who has come home, and then flies it into the collection.
class VIPCollectedScreen : public Component {
public:
    bool IsActive() const { return ActiveSelf(); }
    /// The card is on its way, and must not be sent a second time.
    bool IsClosing() const { return flight.IsRunning(); }
    void Show(const SurvivorDefinition& definition);
    void Hide(bool animate);

    Ref<SlicedSprite> BlockingBackground;
    Ref<OutlinedText> Title;
    Ref<Island::VIPCard> VIPCard;
    Ref<SlicedSprite> OKButton;
    Ref<OutlinedText> OKButtonText;
    Ref<Node> VIPCardDestination;

private:
    void StopAnimations();
    Routine FlyCardToCollection();
    /// Brings the VIPs button in front of the dim while the card flies into it, and back to its bar.
    void LiftDestination();
    void PutBackDestination();

    RoutineHandle flight;
    /// The VIPs button's own depth on its bar while it is lifted.
    std::optional<float> liftedFrom;
};

Ref<VIPCollectedScreen> BuildVIPCollectedScreen(Node& parent, const Bars& bars);

} // namespace Island
