/*
 * Stretches a picture of fixed length from this node to a survivor, then draws it back. Show
 * starts Strike, which times the growth, the flash and the retreat, while Update keeps changing
 * the bolt's picture. Strike hangs the flash under the survivor's node, so a Show has to be
 * followed by Hide, which brings it home.
 */
#include "match/powers/Power_Lightning.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/util/SceneUtils.h"
#include "level/tile/Person_Game.h"

namespace Island {
namespace {

/// The length of a bolt's picture.
constexpr float LIGHTNING_WIDTH = 115;
constexpr int NUMBER_OF_LIGHTNING_SPRITES = 6;
/// From a survivor's feet to where the bolt strikes.
constexpr float PERSON_Y_OFFSET = 11;
constexpr float kPicturesPerSecond = 8;
constexpr float kRetracted = 0.1f;
constexpr float kJustBehind = 0.0001f;

} // namespace

void Power_Lightning::Show(Person_Game& survivor, float worldZ)
{
    SetActive(true);
    StartRoutine(Strike(survivor, worldZ));
}

Routine Power_Lightning::Strike(Ref<Person_Game> survivor, float worldZ)
{
    Utils::SetWorldZ(survivor, worldZ);
    Node& flash = LightningEndSprite->Owner();
    flash.SetActive(false);
    flash.SetParent(survivor->Owner(), Keep::LocalPlacement);
    flash.SetLocalPosition({0, PERSON_Y_OFFSET, kJustBehind});

    const Vec2 reach = Vec2(survivor->Owner().WorldPosition() - Owner().WorldPosition()) + Vec2(0, PERSON_Y_OFFSET);
    // A survivor 230 units away needs a scale of 230 / 115 = 2.
    const float fullScale = glm::length(reach) / LIGHTNING_WIDTH;
    Node& bolt = LightningSprite->Owner();
    bolt.SetLocalRotation(Degrees(std::atan2(reach.y, reach.x)));
    // The bolt has its full thickness from the start; only its length grows, from a stub.
    Utils::SetLocalScale(bolt, kRetracted, fullScale);
    Utils::SetWorldZ(bolt, worldZ + kJustBehind);
    Tween::ScaleX(bolt, fullScale, 1).Ease(Ease::OutQuad);
    // After 0.8 of its one second the OutQuad growth is 1 - 0.2² = 96% done, so the flash lights
    // up just as the bolt seems to arrive.
    co_await Seconds(0.8f);

    survivor->SetHasRaftOrLand(true);
    Utils::SetWorldZ(survivor, worldZ);
    flash.SetActive(true);
    flash.SetLocalScale(1);
    LeanFade::Fade(LightningEndSprite, 0, 1, 0.2f);
    co_await Seconds(0.2f);

    Tween::ScaleX(bolt, kRetracted, 1).Ease(Ease::InQuad);
}

void Power_Lightning::Hide()
{
    Tween::Cancel(LightningSprite);
    LightningSprite->Owner().SetLocalScale(1);
    LightningEndSprite->Owner().SetParent(Owner(), Keep::LocalPlacement);
    SetActive(false);
}

void Power_Lightning::Update()
{
    counter += kPicturesPerSecond * Time::Delta();
    if (counter > 1) {
        counter = 0;
        // Runs from 1 to 6 and round again: 5 gives 6, and 6 gives 6 % 6 + 1 = 1.
        index = index % NUMBER_OF_LIGHTNING_SPRITES + 1;
        LightningSprite->SetSprite("lightning_bolt" + std::to_string(index));
    }
}

} // namespace Island
