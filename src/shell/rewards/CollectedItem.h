#pragma once

#include "level/layers/TileCrate.h"

namespace Island {

class OutlinedText;

/// Something won, flying to the counter that holds it. It only shows: the caller pays.
/// In every form `parent` is that counter, which bounces when the item lands.
class CollectedItem : public Component {
public:
    /// How long after its start a valuable lands, and diamonds do.
    static constexpr float kValuableSeconds = 1.25f;
    static constexpr float kDiamondsSeconds = 1.75f;
    /// Across the glow that it flies in, at its own size.
    static constexpr float kGlowSize = 120;

    // From a point of the board.
    void ActivateAsDiamonds(NodeArg parent, Vec3 worldPosition, int diamonds);
    void ActivateAsValuable(TileCrate::Contents valuableType, NodeArg parent, Vec3 worldPosition);

    // From a point of the interface.
    void ActivateAsLargeDiamonds(NodeArg parent, Vec3 interfacePosition, int diamonds);
    void ActivateAsEventTickets(NodeArg parent, Vec3 interfacePosition, int tickets, std::string_view ticketSpriteName);

    /// The landing.
    void Deactivate();
    /// Still on its way to that counter.
    bool IsFlyingTo(const Node& counter) const { return ActiveSelf() && destination == &counter; }
    /// Ends every flight to the counter at once, with no sparkle or bounce: for a counter that a page covers.
    static void LandUnseen(const Node& counter);
    static bool AnyFlyingTo(const Node& counter);

    Ref<Node> MovementParent;
    Ref<Sprite> ValuableSprite;
    Ref<Sprite> DiamondSprite;
    Ref<OutlinedText> DiamondLabel;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Flight;

    void ShowAmount(const char* collection, std::string_view spriteName, float spriteY, int amount);
    void Launch(Node& counter, Vec3 interfacePosition, const Flight& flight);
    void FliesUpFromTheBoard(const Flight& flight);
    static std::vector<Rect> Lane(const Node& mover, const Flight& flight);
    /// Where its picture, and the amount under it, show now, in pixels.
    std::optional<Rect> ShowsOnScreen() const;

    Ref<Node> destination;
    float landingSparkleScale = 1;
    float deactivateCounter = 0;
};

} // namespace Island
