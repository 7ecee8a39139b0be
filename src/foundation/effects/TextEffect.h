#pragma once

#include "foundation/Utils.h"

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;

/// A floating pop-up: a text, a reward with its amount, or a bubble. It appears, rises, fades and deactivates itself.
class TextEffect : public Component {
public:
    enum class EffectType { None, TextOnly, Diamond, Item, Scale, Dead, Happy, WhirlpoolTurns };

    /// A text whose delay is above this would be stale, and is dropped.
    static constexpr float kLongestDelay = 10;

    void ShowTextOnly(Vec3 startPosition, std::string text, bool bounceText, float showDelay, bool playSound);
    void ShowWhirlpoolTurns(Vec3 startPosition, std::string text, bool bounceText, float showDelay, bool playSound);
    void ShowDiamondsEffect(Vec3 startPosition, int value);
    void ShowDiamondsEffectLarge(Vec3 startWorldPosition, int value);
    void ShowItemEffectLarge(Vec3 startWorldPosition, Utils::SpecialPowerType itemType, int value);
    /// `type` is Dead or Happy.
    void ShowBubbleEffect(EffectType type, Vec3 startPosition);
    /// Neither rises nor fades, but pulses until it is hidden.
    void ShowScaleEffect(Vec3 startPosition, std::string text);

    void Hide();
    /// Goes within so many seconds, fading from where it is; at once while it still waits to be shown.
    void Leave(float seconds);
    void SetFontSize(float size);
    float TimeUntilFinished() const;
    /// A text alone, shown and not yet gone.
    bool IsRisingText() const;
    /// How much higher it will still rise before it has gone, in its parent's units.
    float RiseLeft() const;
    /// 1 until it starts to fade, then down to 0.
    float Opacity() const;

    // An effect has only the parts of the types that it is used for.
    Ref<OutlinedText> TextOnlyLabel;
    Ref<OutlinedText> DiamondLabel;
    Ref<Sprite> DiamondSprite;
    Ref<OutlinedText> ItemLabel;
    Ref<Sprite> ItemBackground;
    Ref<Sprite> ItemSprite;
    Ref<Sprite> BubbleSprite;
    Ref<Sprite> WhirlpoolSprite;

    /// A text or a whirlpool's turns has come into view, its delay over.
    Event<TextEffect&> Appeared;

protected:
    void Update() override;

private:
    struct Parts {
        Ref<OutlinedText> Label;
        std::array<Ref<Sprite>, 2> Sprites;

        void SetActive(bool active) const;
    };

    Parts PartsOf(EffectType type) const;
    void Begin(EffectType type, float wait);
    void ShowText(EffectType type, Vec3 startPosition, std::string text, bool bounce, float delay, bool sound);
    void ShowValue(EffectType type, int value, float wait);
    void ShowForEffectType();
    void HideAll();
    void UpdateAlpha(float alpha);
    /// The alpha that the fade has come to.
    float FadedAlpha() const;
    void Pulse();
    void RiseAndFade();

    EffectType effectType = EffectType::None;
    float showDelayCounter = 0;
    bool showTextBounce = false;
    bool playPopSound = false;
    /// Seconds left at full alpha.
    float waitCounter = 1;
    /// The alpha.
    float fadeCounter = 1;
    float fadeSpeed = 1;
    float verticalSpeed = 15;
    float scaleCounter = 1;
    bool scaleUP = true;
    /// Alpha lost per second while it leaves early; 0 while it runs its course.
    float leaveSpeed = 0;
};

} // namespace Island
