/*
 * Runs a pop-up through its delay, its hold at full alpha and its fade, all counted down in Update
 * until it deactivates itself. Every kind of effect starts in Begin, which resets the counters and
 * hides all parts, after which the parts of that kind are switched on. Texts and whirlpool turns
 * may come into view later, when their delay runs out, and announce it through Appeared. The
 * pulsing text is the exception: it never fades, and stays until Hide or until another effect
 * takes over.
 */
#include "foundation/effects/TextEffect.h"

#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/PowerUpSprites.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

constexpr float kWait = 1;
constexpr float kSmallDiamondWait = 0.5f;
// Alpha lost per second: a whole fade takes 1 / 0.75, or about 1.33 s.
constexpr float kValueFadeSpeed = 0.75f;
constexpr float kValueVerticalSpeed = 12;
constexpr float kWhirlpoolWidth = 60;
/// The share of a rising text's fade through which it keeps all of its alpha.
constexpr float kTextHeldShare = 0.75f;

// Passes from one size to the other per second, so shrinking takes 2 s and growing back another 2
// s.
constexpr float kPulsesPerSecond = 0.5f;
constexpr Vec3 scaleSmall{0.85f, 0.85f, 1};
constexpr Vec3 scaleLarge{1, 1, 1};

} // namespace

void TextEffect::ShowTextOnly(Vec3 startPosition, std::string text, bool bounceText, float showDelay, bool playSound)
{
    ShowText(EffectType::TextOnly, startPosition, std::move(text), bounceText, showDelay, playSound);
}

void TextEffect::ShowWhirlpoolTurns(Vec3 startPosition, std::string text, bool bounceText, float showDelay,
                                    bool playSound)
{
    ShowText(EffectType::WhirlpoolTurns, startPosition, std::move(text), bounceText, showDelay, playSound);
}

void TextEffect::ShowDiamondsEffect(Vec3 startPosition, int value)
{
    Owner().SetLocalPosition(startPosition);
    ShowValue(EffectType::Diamond, value, kSmallDiamondWait);
}

// Takes a world position, where ShowDiamondsEffect takes one in the parent's space, and holds for
// 1 s instead of 0.5 s.
void TextEffect::ShowDiamondsEffectLarge(Vec3 startWorldPosition, int value)
{
    Owner().SetWorldPosition(startWorldPosition);
    ShowValue(EffectType::Diamond, value, kWait);
}

void TextEffect::ShowItemEffectLarge(Vec3 startWorldPosition, Utils::SpecialPowerType itemType, int value)
{
    Owner().SetWorldPosition(startWorldPosition);
    ItemSprite->SetSprite(Utils::GetSpecialSpriteNameLarge(itemType));
    ItemBackground->SetSprite(Utils::GetSpecialCardBackgroundSpriteName(itemType));
    ShowValue(EffectType::Item, value, kWait);
}

void TextEffect::ShowBubbleEffect(EffectType type, Vec3 startPosition)
{
    Owner().SetLocalPosition(startPosition);
    Begin(type, kWait);
    // Has to follow Begin, which hides the bubble along with everything else.
    BubbleSprite->SetActive(true);
}

void TextEffect::ShowScaleEffect(Vec3 startPosition, std::string text)
{
    Owner().SetLocalPosition(startPosition);
    Begin(EffectType::Scale, kWait);
    // Starts at full size. Whichever way scaleUP was left, Pulse goes downwards from here.
    scaleCounter = 1;
    TextOnlyLabel->SetText(std::move(text));
    TextOnlyLabel->SetActive(true);
}

void TextEffect::Hide()
{
    HideAll();
    // A pulse may have stopped anywhere between the two sizes, and the next effect should not
    // inherit that.
    Owner().SetLocalScale(1);
    SetActive(false);
}

void TextEffect::Leave(float seconds)
{
    if (!ActiveSelf())
        return;
    // Nothing is in view during the delay, so there is nothing to fade.
    if (showDelayCounter > 0)
        return Hide();
    // Once leaveSpeed is set, fadeCounter is used directly as the alpha, so it has to start from
    // what is on screen. A rising text with fadeCounter at 0.5 is still fully opaque, and would
    // otherwise drop to half at once.
    fadeCounter = Opacity();
    waitCounter = 0;
    // From alpha 1 within 0.5 s this gives 2 per second. The floor of 0.01 keeps the speed above
    // 0, since 0 means that the effect is not leaving.
    leaveSpeed = std::max(fadeCounter, 0.01f) / seconds;
}

void TextEffect::SetFontSize(float size)
{
    TextOnlyLabel->SetFontSize(size);
}

float TextEffect::TimeUntilFinished() const
{
    return ActiveSelf() ? showDelayCounter + waitCounter + fadeCounter : 0;
}

bool TextEffect::IsRisingText() const
{
    return ActiveSelf() && effectType == EffectType::TextOnly && showDelayCounter <= 0;
}

float TextEffect::Opacity() const
{
    return waitCounter > 0 ? 1 : std::max(FadedAlpha(), 0.0f);
}

float TextEffect::RiseLeft() const
{
    // A large diamond reward that has just begun has 12 * (1 + 1 / 0.75) = 28 units to go. The
    // delay adds nothing, because the effect stands still during it.
    return verticalSpeed * (std::max(waitCounter, 0.0f) + std::max(fadeCounter, 0.0f) / fadeSpeed);
}

TextEffect::Parts TextEffect::PartsOf(EffectType type) const
{
    // Dead and Happy have no label, so whoever uses the result must allow for a null one, as
    // ShowValue need not for Diamond and Item.
    switch (type) {
    case EffectType::TextOnly:
    case EffectType::Scale: return {TextOnlyLabel};
    case EffectType::Diamond: return {DiamondLabel, {DiamondSprite}};
    case EffectType::Item: return {ItemLabel, {ItemBackground, ItemSprite}};
    case EffectType::Dead:
    case EffectType::Happy: return {nullptr, {BubbleSprite}};
    case EffectType::WhirlpoolTurns: return {TextOnlyLabel, {WhirlpoolSprite}};
    default: return {};
    }
}

void TextEffect::Parts::SetActive(bool active) const
{
    if (Label)
        Label->SetActive(active);
    // There are always two places, and a type with fewer sprites leaves the rest null.
    for (const Ref<Sprite>& sprite : Sprites) {
        if (sprite)
            sprite->SetActive(active);
    }
}

void TextEffect::HideAll()
{
    // Four types cover all parts: TextOnly and Scale share their label with WhirlpoolTurns, and
    // Happy shares its bubble with Dead.
    for (const EffectType type : {EffectType::WhirlpoolTurns, EffectType::Diamond, EffectType::Item, EffectType::Dead})
        PartsOf(type).SetActive(false);
}

float TextEffect::FadedAlpha() const
{
    // Rising words keep their time, but all of their alpha until late in it, so that they read over whatever an
    // effect puts behind them (a tornado's white funnel, a burst of confetti) rather than pale into it: a pale white
    // word on a white funnel cannot be read at all. They go quickly at the end instead.
    if (effectType != EffectType::TextOnly || leaveSpeed > 0)
        return fadeCounter;
    // With fadeCounter at 0.25 or more the clamped share is 0 and the alpha 1. At 0.125 it is
    // 0.125 / 0.25 = 0.5, half way through the ease, and at 0 the text is gone.
    return 1 - Mathfx::EaseInAndOut(0, 1, Clamp01((1 - fadeCounter - kTextHeldShare) / (1 - kTextHeldShare)));
}

void TextEffect::UpdateAlpha(float alpha)
{
    const Parts parts = PartsOf(effectType);
    if (parts.Label && effectType == EffectType::TextOnly)
        parts.Label->SetRisingAlpha(alpha);
    else if (parts.Label)
        parts.Label->SetFadingAlpha(alpha);
    for (const Ref<Sprite>& sprite : parts.Sprites) {
        if (sprite)
            sprite->SetAlpha(alpha);
    }
}

void TextEffect::Begin(EffectType type, float wait)
{
    effectType = type;
    waitCounter = wait;
    fadeCounter = 1;
    leaveSpeed = 0;
    SetActive(true);
    HideAll();
    // The last run may have ended with its parts almost transparent.
    UpdateAlpha(1);
}

void TextEffect::ShowText(EffectType type, Vec3 startPosition, std::string text, bool bounce, float delay, bool sound)
{
    // Returns before anything is changed, so an effect already on show carries on.
    if (delay > kLongestDelay)
        return;
    showDelayCounter = delay;
    showTextBounce = bounce;
    playPopSound = sound;
    Owner().SetLocalPosition(startPosition);
    // Activates the component even when there is a delay, as Update has to run to count it down;
    // the parts stay hidden until then.
    Begin(type, kWait);
    TextOnlyLabel->Owner().SetLocalPosition(Vec3(0));
    TextOnlyLabel->SetText(std::move(text));
    // Without a delay, Appeared is raised before this call returns, so listeners must be attached
    // beforehand.
    if (showDelayCounter <= 0)
        ShowForEffectType();
}

void TextEffect::ShowValue(EffectType type, int value, float wait)
{
    Begin(type, wait);
    fadeSpeed = kValueFadeSpeed;
    verticalSpeed = kValueVerticalSpeed;
    const Parts parts = PartsOf(type);
    parts.Label->SetText(fmt::format("+{}", Culture::Grouped(value)));
    parts.SetActive(true);
    // Centring has to wait until the label holds its new amount.
    if (type == EffectType::Diamond)
        AnimationUtils::CenterTextAndSprite(DiamondLabel, DiamondSprite, DiamondSprite->Size().x);
}

void TextEffect::ShowForEffectType()
{
    const bool isWhirlpool = effectType == EffectType::WhirlpoolTurns;
    if (!isWhirlpool && effectType != EffectType::TextOnly)
        return;
    PartsOf(effectType).SetActive(true);
    if (isWhirlpool && WhirlpoolSprite)
        AnimationUtils::CenterTextAndSprite(TextOnlyLabel, WhirlpoolSprite, kWhirlpoolWidth);
    // Both flags are cleared as they are read, so one showing pops and bounces at most once.
    if (std::exchange(playPopSound, false))
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    if (std::exchange(showTextBounce, false))
        AnimationUtils::UpBounceText(isWhirlpool ? TextOnlyLabel->Owner().Parent() : &TextOnlyLabel->Owner());
    Appeared.Raise(*this);
}

void TextEffect::Update()
{
    if (showDelayCounter > 0) {
        showDelayCounter -= Time::Delta();
        if (showDelayCounter <= 0)
            ShowForEffectType();
    } else if (effectType == EffectType::Scale) {
        Pulse();
    } else {
        RiseAndFade();
    }
}

void TextEffect::Pulse()
{
    // The clamp lands exactly on 0 or 1, which the equality test below relies on to turn round.
    scaleCounter = Clamp01(scaleCounter + (scaleUP ? 1 : -1) * kPulsesPerSecond * Time::Delta());
    if (scaleCounter == (scaleUP ? 1 : 0))
        scaleUP = !scaleUP;
    Owner().SetLocalScale(Mathfx::EaseInAndOutVector(scaleSmall, scaleLarge, scaleCounter));
}

void TextEffect::RiseAndFade()
{
    if (waitCounter > 0) {
        waitCounter -= Time::Delta();
    } else {
        fadeCounter -= Time::Delta() * (leaveSpeed > 0 ? leaveSpeed : fadeSpeed);
        // The parts stay switched on when the effect ends; the next Begin hides them.
        fadeCounter < 0 ? SetActive(false) : UpdateAlpha(FadedAlpha());
    }
    // It climbs during the hold as well as the fade.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, Time::Delta() * verticalSpeed, 0));
}

} // namespace Island
