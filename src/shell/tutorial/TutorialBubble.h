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
    /// The words are about `subject`, a node of the island that stands above them, such as a new building site.
    void PointAt(Ref<Node> subject);

    Ref<OutlinedText> TextLabel;
    Ref<SlicedSprite> Background;
    /// Points down at the speaker; only the lowest bubble, nearest the speaker, shows it.
    Ref<Sprite> Tail;
    /// Points up from the bubble's top at what its words are about, when they are about something on the island.
    Ref<Sprite> TopTail;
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
    /// Each tail shows while it has something to point at: the lower one only on the lowest bubble.
    void ShowTails();
    /// Box, tail, shadow and words together, from `from` to `to` of their full strength.
    void FadeTo(float from, float to, float seconds);
    void SetShown(float shown);
    float shownAs = 0;
    void AimTail(Sprite& tail, float x);
    bool leaving = false;
    Ref<Node> subject;
    /// Kept from frame to frame, so that looking for the lowest bubble allocates nothing.
    std::vector<Ref<Node>> siblings;
    bool IsLowest();
};

Ref<TutorialBubble> BuildTutorialBubble(Node& parent);

} // namespace Island
