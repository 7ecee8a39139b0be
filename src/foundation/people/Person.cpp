/*
 * Dresses a puppet and animates it from a few flags that Update checks each frame. Loitering moves
 * the body along the hop path, a chat or a thought drives the speech bubble, and a flash fades the
 * tint, which runs alongside the others. The animations share the wait counter and the body's
 * position, so StopAnimations clears them together, and Reset also restores scale, rotation, tint
 * and bubble.
 */
#include "foundation/people/Person.h"

#include "engine/render/Sprite.h"
#include "foundation/SceneQueries.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/people/Hopping.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {
namespace {

/// Heights above the feet for one size of artwork.
struct Proportions {
    float Neck;
    float PenguinHat;
    int HatAdjustmentScale;
};
constexpr Proportions kSmall{17, 7, 1};
constexpr Proportions kLarge{72, 27, 4};

constexpr float kChatTurnSeconds = 2;
constexpr float kThoughtSeconds = 2.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kWalkToCentreSpeed = 2;
constexpr float kSpeakingJump = 2;

} // namespace

void Person::Setup(const SurvivorDefinition& def, bool isSwimming, bool large)
{
    isLarge = large;
    def.SetSprites(*BodySprite, *HeadSprite, *HairSprite, isSwimming, large);
    Reset();

    const Proportions& size = large ? kLarge : kSmall;
    // A penguin's hat is drawn by the hair layer, at a height that depends on which hat it is.
    // Others have head and hair both placed at the neck.
    if (def.IsPenguin) {
        const float adjustment =
            HomeIslandDefinitions::GetPenguinHatDetail_YPositionAdjustment(def.HairSprite, size.HatAdjustmentScale);
        Utils::SetLocalXY(HairSprite, 0, size.PenguinHat + adjustment);
    } else {
        Utils::SetLocalY(HeadSprite, size.Neck);
        Utils::SetLocalXY(HairSprite, 0, size.Neck);
    }
}

void Person::Reset()
{
    StopAnimations();
    SetScale(1);
    Utils::SetLocalEularAngleZ(this, 0);
    colorCounter = 0;
    SetColor(Color::Black());
    animationSpeechBubbleCounter = 0;
    animationChatIndex = 0;
    chatEmojis.clear();
    HideBubble();
}

void Person::StopAnimations()
{
    // Has to look at `thinking` before the next line clears it.
    if (thinking)
        HideBubble();
    loitering = chatting = thinking = false;
    SetFacingDirection(false);
    animationCounter = animationWaitCounter = 0;
    PlaceBody(Vec2(0));
}

void Person::SetFacingDirection(bool facing)
{
    _facingDirection = facing;
    // Only the sign of x changes, so the artwork keeps its width and repeating a direction does
    // nothing.
    for (const Ref<Sprite>& layer : {BodySprite, HeadSprite, HairSprite})
        layer->SetScale({std::copysign(layer->Scale().x, facing ? -1.0f : 1.0f), layer->Scale().y});
}

void Person::SetColor(Color color)
{
    for (const Ref<Sprite>& layer : {BodySprite, HeadSprite, HairSprite})
        layer->SetColor(color);
}

void Person::ShowWhiteFlash(float speed)
{
    // The tint runs from white down to black as the counter falls to 0; a speed of 2 takes half a
    // second.
    colorCounter = 1;
    colorSpeed = speed;
    SetColor(Color::White());
}

void Person::Update()
{
    if (loitering)
        StepLoitering();
    if (colorCounter > 0) {
        // Stopping at exactly 0 makes the last colour set pure black, the normal look.
        colorCounter = std::max(colorCounter - Time::Delta() * colorSpeed, 0.0f);
        SetColor(Color::Grey(colorCounter));
    }
    if (chatting)
        StepChat();
    else if (thinking)
        StepThought();
}

void Person::ShowLoiteringAnimation()
{
    // Half way along the path the offset is zero both ways, so a figure at rest sets off without a
    // jump.
    animationCounter = 0.5f;
    animationWaitCounter = Random::Shared().Range(1, 4);
    SetFacingDirection(Random::Shared().Next(2) == 1);
    loitering = true;
}

Routine Person::ShowLoiteringAnimationWithDelay(float delay)
{
    // Another component may run this, and outlive the puppet.
    const Ref<Person> self = this;
    co_await Seconds(delay);
    if (self)
        ShowLoiteringAnimation();
}

void Person::StepLoitering()
{
    if (animationWaitCounter > 0) {
        animationWaitCounter -= Time::Delta();
        // It turns when the pause ends, not when it begins, so it stands looking outwards at the
        // end of the path and then walks back.
        if (animationWaitCounter <= 0)
            SetFacingDirection(!_facingDirection);
        return;
    }
    animationCounter = Hopping::Advance(animationCounter, _facingDirection);
    PlaceBody(Hopping::OffsetAt(animationCounter));
    // Advance clamps the counter, so the ends are met exactly.
    if (animationCounter == 0 || animationCounter == 1)
        animationWaitCounter = Hopping::DrawPause();
}

void Person::ShowChattingAnimation(float waitTime, std::vector<std::string> conversation)
{
    // Comes before the bubble check, so a puppet without a bubble is left standing still.
    StopAnimations();
    if (!EmojiBubble)
        return;
    chatEmojis = std::move(conversation);
    animationChatIndex = 0;
    animationSpeechBubbleCounter = 0;
    animationWaitCounter = waitTime;
    chatting = true;
}

void Person::StepChat()
{
    if (animationPosition.x != 0)
        return WalkToCentre();
    if (animationWaitCounter > 0) {
        animationWaitCounter -= Time::Delta();
        return;
    }

    // Two who chat stand either side of a cell's centre, and face it.
    if (animationChatIndex == 0)
        SetFacingDirection(std::fmod(Owner().Parent()->LocalPosition().x, Utils::TileSize) > Utils::TileSize / 2);
    // Each turn lasts its full time, the last one included, before the conversation is seen to be
    // over.
    if (animationSpeechBubbleCounter > 0) {
        animationSpeechBubbleCounter -= Time::Delta();
        return;
    }
    // An empty conversation ends here as soon as the wait is over.
    if (animationChatIndex >= chatEmojis.size()) {
        Reset();
        return ShowLoiteringAnimation();
    }

    const std::string& emoji = chatEmojis[animationChatIndex++];
    // A silent turn takes as long as a spoken one, so two puppets whose lists have blanks in
    // opposite places speak alternately.
    emoji.empty() ? HideBubble() : ShowSpeechBubble(emoji, true);
    animationSpeechBubbleCounter = kChatTurnSeconds;
}

void Person::WalkToCentre()
{
    // Time spent walking comes off the wait before the first turn.
    animationWaitCounter -= Time::Delta();
    SetFacingDirection(animationPosition.x < 0);
    const float distance = std::max(std::abs(animationPosition.x) - kWalkToCentreSpeed * Time::Delta(), 0.0f);
    const float x = std::copysign(distance, animationPosition.x);
    // Maps x back onto the hop path, so it hops on its way in: x = -1 gives (-1 + 2) / 4 = 0.25,
    // the top of a hop.
    PlaceBody({x, Hopping::OffsetAt((x + Hopping::kHalfPath) / (2 * Hopping::kHalfPath)).y});
    // Replaces whatever is left of the wait, so every walk ends with the same short rest.
    if (distance == 0)
        animationWaitCounter = kSettleSeconds;
}

void Person::ShowThinkingAnimation(std::string_view spriteName)
{
    if (!EmojiBubble)
        return;
    // Loitering is not stopped, so a puppet can think while it hops.
    ShowSpeechBubble(spriteName, false);
    animationSpeechBubbleCounter = kThoughtSeconds;
    thinking = true;
}

void Person::StepThought()
{
    animationSpeechBubbleCounter -= Time::Delta();
    thinking = animationSpeechBubbleCounter > 0;
    if (!thinking)
        HideBubble();
}

void Person::ShowSpeechBubble(std::string_view spriteName, bool tinyJump)
{
    EmojiBubble->SetActive(true);
    EmojiSprite->SetSprite(spriteName);
    AnimationUtils::SmallPopIn(EmojiBubble);
    if (tinyJump)
        AnimationUtils::TinyJump(this, kSpeakingJump);

    // Only the sound is skipped; the bubble is already showing.
    if (Utils::IsADialogOpen() || Utils::IsCloudBackgroundActive())
        return;
    using enum SoundManager::EffectType;
    SoundManager& sound = *Utils::soundManager;
    sound.PlaySound(sound.IsMusicPlaying() ? MessagePopWithRandomPitch : MessagePopWithRandomPitchLowVolume);
}

void Person::HideBubble()
{
    if (EmojiBubble)
        EmojiBubble->SetActive(false);
}

void Person::PlaceBody(Vec2 position)
{
    // Kept for StepChat and WalkToCentre, which read how far the body is from the centre.
    animationPosition = position;
    Utils::SetLocalXY(BodySprite, position.x, position.y);
}

} // namespace Island
