#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;

/// One thing that the guide says. It grows upwards from its node to fit the text.
class TutorialBubble : public Component {
public:
    /// Words between [b] and [/b] are highlighted.
    void Setup(std::string text);
    void Show();
    void Hide(bool animate);
    bool IsActive() const { return ActiveSelf(); }
    bool IsActiveOrSetup() const { return IsSetup || IsActive(); }
    /// Part of what the guide is saying now: set up, and not fading out after words that it has done with.
    bool IsSpeaking() const { return IsSetup && !leaving; }
    float Height() const;

    Ref<OutlinedText> TextLabel;
    Ref<SlicedSprite> Background;
    /// Points down at the speaker; only the lowest bubble, nearest the speaker, shows it.
    Ref<Sprite> Tail;
    /// Who says it: the guide.
    Ref<Node> Speaker;
    /// The same size as the bubble, and faint.
    Ref<SlicedSprite> Shadow;
    /// From Setup until it has faded out.
    bool IsSetup = false;

protected:
    void Update() override;

private:
    Routine FadeOut();
    bool leaving = false;
    /// Kept from frame to frame, so that looking for the lowest bubble allocates nothing.
    std::vector<Ref<Node>> siblings;
    bool IsLowest();
};

Ref<TutorialBubble> BuildTutorialBubble(Node& parent);

} // namespace Island
