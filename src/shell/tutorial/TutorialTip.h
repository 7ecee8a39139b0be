#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

struct LevelDefinition;
class OutlinedText;

/// The card of advice under a lost level.
class TutorialTip : public Component {
public:
    /// Moves the rotation of tips on. False when none suits the level.
    bool SetupTip(const LevelDefinition& failedLevel);
    void ShowTip();
    /// Goes through all tips without marking them as seen.
    void ShowNextTip_TestOnly();

    Ref<SlicedSprite> Background;
    Ref<Sprite> TipIcon;
    Ref<OutlinedText> TipMessageLabel;

private:
    int tipIndex_TestOnly = -1;
};

Ref<TutorialTip> BuildTutorialTip(Node& parent);

} // namespace Island
