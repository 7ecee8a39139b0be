#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

struct SurvivorDefinition;

/// The puppet that draws one character from body, head and hair, and makes it hop, chat, think and flash.
/// Its tint is additive: black is the normal look.
class Person : public Component {
public:
    void Setup(const SurvivorDefinition& def, bool isSwimming, bool large);
    /// Back to rest, at full size and without a tint.
    void Reset();
    void StopAnimations();

    /// True is mirrored, and towards +x.
    bool FacingDirection() const { return _facingDirection; }
    void SetFacingDirection(bool facing);
    void SetColor(Color color);
    void SetScale(float scale) { Owner().SetLocalScale(scale); }
    /// `speed` is in fades per second.
    void ShowWhiteFlash(float speed);

    void ShowLoiteringAnimation();
    Routine ShowLoiteringAnimationWithDelay(float delay);
    bool IsLoitering() const { return loitering; }

    /// `conversation` holds the names of emoji sprites, and "" for a silent turn.
    void ShowChattingAnimation(float waitTime, std::vector<std::string> conversation);
    void ShowThinkingAnimation(std::string_view spriteName);
    void ShowSpeechBubble(std::string_view spriteName, bool tinyJump);

    Ref<Sprite> BodySprite;
    Ref<Sprite> HeadSprite;
    Ref<Sprite> HairSprite;
    /// A puppet without one cannot chat or think.
    Ref<Sprite> EmojiBubble;
    Ref<Sprite> EmojiSprite;

    bool isLarge = false;
    bool chatting = false;
    bool thinking = false;

protected:
    void Update() override;

private:
    void StepLoitering();
    void StepChat();
    void WalkToCentre();
    void StepThought();
    void PlaceBody(Vec2 position);
    void HideBubble();

    bool loitering = true;
    bool _facingDirection = false;
    /// The place on the hop path, from 0 to 1.
    float animationCounter = 0;
    float animationWaitCounter = 0;
    Vec2 animationPosition{0};
    float animationSpeechBubbleCounter = 0;
    std::size_t animationChatIndex = 0;
    std::vector<std::string> chatEmojis;
    float colorSpeed = 2;
    float colorCounter = 0;
};

enum class PersonVoice { Silent, WithBubble };

/// An undressed puppet, with its feet at the parent's origin. Its layers share one depth.
Ref<Person> BuildPerson(Node& parent, PersonVoice voice = PersonVoice::Silent);

} // namespace Island
