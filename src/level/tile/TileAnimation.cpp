/*
 * Drives what changes on a tile from frame to frame: the hint's pulse, the flash left by a merge,
 * the hut's pop, the fire's flicker and the bounce. UpdateAnimation advances counters that are
 * started elsewhere, such as resetColorCounter, which Upgrade sets to 1. Pulse and flash both
 * write through SetHighlightColor, so the later call in a frame decides the colour.
 */
#include "engine/render/Sprite.h"
#include "foundation/animation/Bounce.h"
#include "foundation/animation/Mathfx.h"
#include "level/layers/TilePropeller.h"
#include "level/rules/GameRules.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using namespace GameRules;

/// The brightest moment of the hint's pulse, by type: the heights and the iceberg.
constexpr std::array SuggestionHighlightColor{0.5f, 0.5f, 0.7f, 0.9f, 0.4f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.8f};
constexpr float kPulseScale = 1.05f;
/// The share of each half of the pulse, next to its peak, in which the tile swells or shrinks.
constexpr float kSwellShare = 0.25f;

constexpr float kWaterFlash = 0.8f;
constexpr float kLandFlash = 0.4f;

// Times a second
constexpr float kFlashFadeSpeed = 4;
constexpr float kHutSwellSpeed = 10;
constexpr float kHutShrinkSpeed = 6;
constexpr float kFlickerSpeed = 4;

constexpr Vec3 kSwollenHut{1.2f, 1.1f, 1};
constexpr float kHutFlash = 0.5f;

} // namespace

void Tile::SetSelected(bool selected)
{
    // An upward pulse at 0 is black, the normal look.
    if (std::exchange(_selected, selected) && !selected)
        UpdatePulseColor(0, true);
}

void Tile::UpdatePulseColor(float counter, bool pulseUp)
{
    if (!CanBeMatched || _typeID >= std::ssize(SuggestionHighlightColor))
        return;

    const float peak = SuggestionHighlightColor[_typeID];
    SetHighlightColor(Color::Grey(pulseUp ? Mathfx::EaseStart(0, peak, counter) : Mathfx::EaseEnd(peak, 0, counter)));

    const float fromPeak = (pulseUp ? 1 - counter : counter) / kSwellShare;
    // Going up, the scale is left alone until the counter passes 0.75: at 0.9, fromPeak is 0.1 /
    // 0.25 = 0.4. Going down it is set on every call, so a long frame that jumps past 0.25 still
    // ends at scale 1.
    if (fromPeak < 1 || !pulseUp)
        Owner().SetLocalScale(Mathfx::EaseInAndOut(kPulseScale, 1, Clamp01(fromPeak)));
}

float Tile::UpgradeHighlightColor() const
{
    return _typeID <= LAYERID_MAXWATERLEVEL ? kWaterFlash : kLandFlash;
}

void Tile::UpdateAnimation()
{
    if (animateShelter)
        UpdateShelterPop();
    if (resetColorCounter > 0) {
        // Stopping at exactly 0 makes the last call draw black, after a quarter of a second.
        resetColorCounter = std::max(resetColorCounter - kFlashFadeSpeed * Time::Delta(), 0.0f);
        SetHighlightColor(Color::Grey(Mathfx::EaseEnd(0, UpgradeHighlightColor(), resetColorCounter)));
    }
    // Each column runs 0.3 out of step with the one before. The picture is used unchecked, so
    // _hasFire needs it in place.
    if (_hasFire)
        GetPropertySprite(Property::Fire)->SetMirrored(std::fmod(Time::Now() * kFlickerSpeed + _x * 0.3, 2) < 1);

    for (const Ref<Person_Game>& survivor : Survivors)
        survivor->UpdateAnimation();
    if (!SurvivorsEnteringShelter.empty())
        UpdateSurvivorsEnteringShelter();
    if (TopLayerBounce->IsEnabled())
        TopLayerBounce->UpdateAnimation();
}

void Tile::UpdateShelterPop()
{
    const float speed = animateShelterDirection ? kHutSwellSpeed : -kHutShrinkSpeed;
    animateShelterCounter = Clamp01(animateShelterCounter + speed * Time::Delta());
    // The direction is still false when the pop ends, so the next one must set it to true again or
    // it stops at once.
    if (animateShelterDirection)
        animateShelterDirection = animateShelterCounter < 1;
    else
        animateShelter = animateShelterCounter > 0;

    UpdateShelterAnimation(Mathfx::EaseInAndOutVector(Vec3(1), kSwollenHut, animateShelterCounter),
                           Color::Grey(animateShelterCounter * kHutFlash));
}

void Tile::UpdateShelterAnimation(Vec3 scale, Color c)
{
    if (const Ref<Sprite> hut = GetPropertySprite(Property::Shelter)) {
        hut->Owner().SetLocalScale(scale);
        hut->SetColor(c);
    }
}

void Tile::UpdateBounce()
{
    const bool carriesSomething = _hasRaft || HasSurvivors() || _mineCount > 0;
    const bool floats = IsCrate() || IsDebris() || IsPirate() || IsFloatingIceSheet();
    // Water bounces only under a load; land with the same load stays still.
    if (floats || IsAnimal() || (_typeID <= LAYERID_MAXWATERLEVEL && carriesSomething))
        TopLayerBounce->Activate(/*goSlow*/ IsAnimal());
    else
        TopLayerBounce->Deactivate();
}

void Tile::ForceBounceLayerOn()
{
    TopLayerBounce->Activate(/*goSlow*/ false);
}

void Tile::SpinPropeller()
{
    if (Propeller)
        Propeller->Animate();
}

} // namespace Island
