#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Island {

/// A volcano's cone, which grows turn by turn until it smokes and erupts.
class TileVolcano : public Component {
public:
    int level() const { return _level; }
    /// Without an animation.
    void SetLevel(int startingLevel);
    /// False when it is fully grown already.
    bool Grow();
    void Shrink();
    bool ReadyToErupt() const;
    void Reset();
    void UpdateSize();

    Ref<Node> Volcano;
    Ref<Node> Lava;
    Ref<ParticleSystem> EruptEffect;

protected:
    void Update() override;

private:
    void StoreLevel(int level);
    void AnimateToLevel(int level);
    float SizeOfLevel() const;

    int _level = 0;
    bool animating = false;
    float counter = 0;
    /// Sizes, from 0 to 1.
    float startLevel = 0;
    float endLevel = 0;
    float currentLevel = 0;
};

} // namespace Island
