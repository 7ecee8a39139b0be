/*
 * Dims the screen around a lit circle, fading the dark in and out and letting the circle swell and
 * shrink. Show and Hide set the counters and flags; Update then moves both counters by the frame
 * time and passes the results to ChangeAlpha and ChangeScale. Fade and pulse run independently of
 * each other. An animated Hide relies on further Update calls, because the node is switched off
 * only once the fade has reached 0.
 */
#include "shell/tutorial/TutorialSpotlight.h"

#include "engine/render/SlicedSprite.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

/// A full fade takes a second; the pulse takes two from one end to the other.
constexpr float kPulseRate = 0.5f;
/// The lit circle's picture is this wide; the dark around it reaches past any screen.
constexpr float kHoleSize = 420;
constexpr float kDarkReach = 1400;
constexpr float kDarkness = 0.72f;

} // namespace

bool TutorialSpotlight::IsActive() const
{
    // During a fade-out the node is still active, yet this already answers false from the moment
    // Hide(true) is called.
    return ActiveSelf() && !(animatefading && !fadingIn);
}

void TutorialSpotlight::Show(bool allowPulse)
{
    SetActive(true);
    animatefading = true;
    fadingIn = true;
    fadeCounter = 0;
    ChangeAlpha(0);
    pulse = allowPulse;
    pulseDirection = !allowPulse;
    // With a pulse the circle starts at its widest, 1 + 1 * 0.05 = 1.05, and shrinks first.
    // Without one it starts at 1 and rests there.
    pulseCounter = allowPulse ? 1 : 0;
    ChangeScale(1 + pulseCounter * pulseSize);
}

void TutorialSpotlight::Hide(bool animate)
{
    if (animate) {
        animatefading = true;
        fadingIn = false;
        fadeCounter = 1;
        return;
    }
    animatefading = false;
    fadingIn = true;
    fadeCounter = 0;
    ChangeAlpha(0);
    SetActive(false);
}

void TutorialSpotlight::Update()
{
    StepFade();
    StepPulse();
}

void TutorialSpotlight::StepFade()
{
    if (!animatefading)
        return;
    fadeCounter = std::clamp(fadeCounter + (fadingIn ? Time::Delta() : -Time::Delta()), 0.0f, 1.0f);
    ChangeAlpha(fadeCounter);
    if (fadingIn && fadeCounter >= 1) {
        animatefading = false;
    } else if (!fadingIn && fadeCounter <= 0) {
        animatefading = false;
        fadingIn = true;
        SetActive(false);
    }
}

void TutorialSpotlight::StepPulse()
{
    // Switching the pulse off does not cut it short: the counter finishes its swing and stops at
    // 0, so the circle comes to rest at scale 1 without a jump.
    if (!pulse && pulseCounter == 0)
        return;
    const float step = Time::Delta() * kPulseRate;
    pulseCounter += pulseDirection ? step : -step;
    if (pulseCounter >= 1) {
        pulseCounter = 1;
        pulseDirection = false;
    } else if (pulseCounter <= 0) {
        pulseCounter = 0;
        pulseDirection = true;
    }
    ChangeScale(1 + Mathfx::EaseInAndOut(0, pulseSize, pulseCounter));
}

void TutorialSpotlight::ChangeAlpha(float alpha)
{
    for (const Ref<Sprite>& sprite : Sprites)
        sprite->SetAlpha(alpha * kDarkness);
    SpotlightBackground->SetAlpha(alpha * kDarkness);
    SpotlightBackground->SetActive(alpha > 0);
}

void TutorialSpotlight::ChangeScale(float scale)
{
    Parent->SetLocalScale({scale, scale, 1});
}

Ref<TutorialSpotlight> BuildTutorialSpotlight(Node& parent)
{
    Node& root = ui::Group(parent, "TutorialSpotlight");
    const auto spotlight = root.Add<TutorialSpotlight>();
    ui::MayCover(root, "the dark around the guide's spotlight turns the eye to what it lights");
    Node& pulsing = ui::Group(root, "Pulse");
    spotlight->Parent = pulsing;
    const auto hole = ui::Picture(pulsing, {0, 0}, "tutorial_spotlight");
    spotlight->Sprites.push_back(hole);
    // The dark beyond the circle: above, below, and to either side of it.
    const float edge = kHoleSize / 2 + kDarkReach / 2;
    // The edge is 420 / 2 + 1400 / 2 = 910, so a strip 1400 deep centred there starts at 210,
    // flush with the circle's picture.
    for (const auto& [at, size] : {std::pair{Vec2(0, edge), Vec2(kHoleSize + 2 * kDarkReach, kDarkReach)},
                                   std::pair{Vec2(-edge, 0), Vec2(kDarkReach, kHoleSize)},
                                   std::pair{Vec2(edge, 0), Vec2(kDarkReach, kHoleSize)}}) {
        const auto dark = ui::Sliced(pulsing, at, size, "tutorial_spotlight_dark");
        spotlight->Sprites.push_back(dark);
    }
    // The strip below stays out of Sprites because ChangeAlpha handles it by itself, switching it
    // off at alpha 0.
    spotlight->SpotlightBackground =
        ui::Sliced(pulsing, {0, -edge}, {kHoleSize + 2 * kDarkReach, kDarkReach}, "tutorial_spotlight_dark");
    // This comes last, since hiding goes through ChangeAlpha, which uses SpotlightBackground.
    spotlight->Hide(false);
    return spotlight;
}

} // namespace Island
