/*
 * Plays the scene in which a new power-up's card drops in, flashes white and opens, then frees its
 * button on the bar. Show puts the card, title and effects back to their starting state and starts
 * the Unlock routine, which runs the timed steps; Hide ends the scene, at once or after shrinking
 * the root. Show and the animated Hide drop earlier routines and tweens first, since these would
 * work on the same node. BuildTutorialUnlock creates the nodes and leaves them hidden.
 */
#include "shell/tutorial/TutorialUnlock.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameState.h"
#include "match/powers/PowerUpRules.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Island {
namespace {

/// Above the top of the screen.
constexpr float kDropHeight = 430;
constexpr float kDropSeconds = 1;
constexpr float kFlashSeconds = 1;
constexpr float kShrinkSeconds = 0.25f;
/// From the moment it opens until its button on the bar may be pressed.
constexpr float kSecondsUntilRelease = 5.5f;
constexpr float kHandDelay = 0.5f;
constexpr float kHandYOffset = -10;
constexpr float kCardScale = 1.6f;
constexpr float kTitleZ = -0.1f;
constexpr std::string_view kDropsPastTheBar =
    "the new power-up's card drops in from above the screen, past the top bar";

} // namespace

void TutorialUnlock::Show(Utils::SpecialPowerType type)
{
    // An animated Hide may still have SwitchOffOnceShrunk waiting; left running, it would switch
    // off the card that is being shown here.
    StopAllRoutines();
    Tween::Cancel(Owner());
    _leaving = false;
    // An animated Hide ends with the root scaled to 0, and nothing but this line brings it back.
    Owner().SetLocalScale(1);
    Utils::SetLocalY(this, Utils::Device->ExtraDisplayHeight + kDropHeight);
    SetActive(true);
    UnlockEffect->Owner().SetActive(false);
    SparkleEffect->Owner().SetActive(false);
    // The card carries no type yet; Unlock gives it the real one two seconds later.
    SpecialPowerCard->Setup(Utils::SpecialPowerType::None, true);
    SpecialPowerCard->SetSelected(true);
    UnlockFlash->SetAlpha(0);
    UnlockLabel->SetLocalisationTerm(Utils::GetSpecialUnlockedKey(type));
    UnlockLabel->SetAlpha(0);
    StartRoutine(Unlock(type));
}

// Runs on a fixed timeline: the drop from 0 to 1 s, the flash from 1 to 2 s, the grant and the
// reveal at 2 s, the release of the button at 7.5 s (1 + 1 + 5.5).
Routine TutorialUnlock::Unlock(Utils::SpecialPowerType type)
{
    if (Utils::gameUI && Utils::gameUI->UpperUI)
        ui::MayCover(this, Utils::gameUI->UpperUI, std::string(kDropsPastTheBar));
    Tween::MoveLocalY(this, 0, kDropSeconds).Ease(Ease::InOutQuad);
    co_await Seconds(kDropSeconds);
    ui::MayCoverNoMore(this, kDropsPastTheBar);
    LeanFade::Fade(UnlockFlash, 0, 1, kFlashSeconds);
    co_await Seconds(kFlashSeconds);

    // The flash has reached full alpha by now, so the card changes its face behind it. The
    // power-up is granted here, well before the bar's buttons are set up again below.
    Utils::playerSave->UnlockPowerUp(type);
    SpecialPowerCard->Setup(type, false, true, true);
    SpecialPowerCard->SetSelected(true);
    LeanFade::Fade(UnlockLabel, 0, 1, 0.25f);
    LeanFade::Fade(UnlockFlash, 1, 0, 0.1f);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Dynamite);
    for (const Ref<ParticleSystem>& effect : {UnlockEffect, SparkleEffect}) {
        effect->Owner().SetActive(true);
        effect->Play();
    }

    co_await Seconds(kSecondsUntilRelease);
    // Only the bar's set-up and the pointing hand depend on the mode; the block on the button is
    // lifted either way.
    if (!Utils::SUBSCRIPTION_MODE) {
        Utils::gameUI->SetupSpecialButtons(true);
        Utils::gameUI->UpdateSpecialButtonsZ(true);
        Utils::tutorialScreen->ShowTutorialTapHand_UI(Utils::gameUI->GetSpecialPowerTransform(type), kHandDelay,
                                                      kHandYOffset, true);
    }
    GameState::blockSpecialPowerButton = false;
}

void TutorialUnlock::Hide(bool animate)
{
    // Unlock withdraws this itself after the drop, but it may be stopped before it gets there.
    ui::MayCoverNoMore(this, kDropsPastTheBar);
    SparkleEffect->Stop();
    // IsActive is already false during a shrink, so a second animated call within those 0.25 s
    // skips this branch and switches the card off at once.
    if (animate && IsActive() && Owner().ActiveInHierarchy()) {
        _leaving = true;
        StopAllRoutines();
        Tween::Cancel(Owner());
        Tween::Scale(Owner(), 0, kShrinkSeconds).Ease(Ease::InBack);
        // Has to start after StopAllRoutines, which would end it too.
        StartRoutine(SwitchOffOnceShrunk());
        return;
    }
    _leaving = false;
    UnlockEffect->Owner().SetActive(false);
    SparkleEffect->Owner().SetActive(false);
    SetActive(false);
}

Routine TutorialUnlock::SwitchOffOnceShrunk()
{
    co_await Seconds(kShrinkSeconds);
    Hide(false);
}

Ref<TutorialUnlock> BuildTutorialUnlock(Node& parent)
{
    Node& root = ui::Group(parent, "TutorialUnlock");
    const auto unlock = root.Add<TutorialUnlock>();
    ui::Rays(root, {0, 10}, 330);
    Node& card = ui::Group(root, "Card");
    card.SetLocalScale({kCardScale, kCardScale, 1});
    unlock->SpecialPowerCard = BuildPowerUpCard(card, {0, 0});
    unlock->UnlockFlash = ui::Patch(card, {0, 0}, kPowerUpCardSize, ui::kWhite);
    Utils::SetLocalZ(unlock->UnlockFlash, -0.5f);
    unlock->UnlockLabel = ui::Label(root, {0, -120}, ui::kTitle.Size(360));
    // In front of the burst and the sparkles, which twinkle around the card and behind its title's words.
    Utils::SetLocalZ(unlock->UnlockLabel, kTitleZ);
    unlock->UnlockEffect = Effects::SparkleBurst(root);
    unlock->SparkleEffect = ui::Group(root, "Sparkles")
                                .Add<ParticleSystem>(ParticleSettings{.Collection = Effects::kCollection,
                                                                      .Sprites = {"fx_sparkle"},
                                                                      .Rate = 10,
                                                                      .Loop = true,
                                                                      .Lifetime = {0.9f, 1.5f},
                                                                      .Size = {14, 30},
                                                                      .Speed = {4, 14},
                                                                      .Area = {200, 220},
                                                                      .Colors = {ui::kWhite, ui::kYellow},
                                                                      .SizeOverLife = LifeCurves::kTwinkle});
    // Comes last because Hide uses both effects, which must have been assigned.
    unlock->Hide(false);
    return unlock;
}

} // namespace Island
