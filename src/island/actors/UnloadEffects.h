#pragma once

#include "level/layers/TileCrate.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

/// The little show on the dock: valuables fly off the boat into a heap, and confetti greets a VIP.
class UnloadEffects : public Component {
public:
    using Items = std::vector<TileCrate::Contents>;

    /// What stands for the haul of the level last played.
    static Items ItemsOfLastLevel();

    /// `xOffset` is from the dock to the boat. The heap stays until the next Hide.
    void ShowValuableUnload(Node& dock, float xOffset, Items items, bool speedUp);
    void ShowVIPConfetti(Node& dock, float xOffset);
    void Hide();

    /// As they lie in the layout, they lie in the heap.
    std::vector<Ref<Sprite>> Valuables;
    Ref<ParticleSystem> ConfettiBurst;

protected:
    void Awake() override;

private:
    void MoveTo(Node& dock);
    Routine ThrowAshore(float xOffset, Items items, float secondsApart);

    std::vector<Vec3> EndPositions;
};

Ref<UnloadEffects> BuildUnloadEffects(Node& parent);

} // namespace Island
