/*
 * Draws a tornado from two animations that run side by side. Whirl pulses the size and alpha of
 * TornadoSprite, while Update spins the separate lines and derives their alphas from the one
 * alphaCounter. Whirl steers Update through fadeIn and fadeOut, and ends by hiding the whole.
 */
#include "match/powers/Power_Shuffle.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/util/SceneUtils.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

/// Degrees a frame: of the innermost line, and more for each further one.
constexpr float speed = 3.5f;
constexpr float adjustment = 1.75f;
/// How far each line's alpha lags behind the one before.
constexpr float alphaDelay = 0.2f;
/// Of alphaCounter, a second.
constexpr float kFadeInRate = 1.5f;
constexpr float kFadeOutRate = 2;
// At kFadeOutRate the counter falls from 3 to 0 in 1.5 seconds, just as long as the three pulses
// that remain in Whirl. A change to one of these numbers needs a look at the others.
constexpr float kFadeOutStart = 3;

constexpr float kSmall = 0.9f;
constexpr float kLarge = 1.1f;
constexpr float kFaint = 0.5f;
constexpr float kGrowSeconds = 0.7f;
constexpr float kPulseSeconds = 0.5f;

} // namespace

void Power_Shuffle::Show(const Tile& tile)
{
    // The last tornado may still be dying down.
    Hide();
    Owner().SetLocalPosition(Utils::game->gb->GetBoardCenterPosition() + Vec3(0, 20, 0));
    // Comes second because the line above sets all three coordinates; only the depth is then taken
    // from the tile.
    Utils::SetWorldZ(this, tile.Owner().WorldPosition().z - 5);
    SetActive(true);

    alphaCounter = 0;
    fadeIn = true;
    fadeOut = false;
    for (const Ref<Sprite>& line : TornadoLines) {
        line->Owner().SetLocalRotation(0);
        line->SetAlpha(0);
    }
    StartRoutine(Whirl());
}

void Power_Shuffle::Hide()
{
    // A fade left over from the last run would otherwise go on changing the alpha after the next
    // Show.
    LeanFade::RemoveAllFadesForGameObject(TornadoSprite);
    SetActive(false);
}

Routine Power_Shuffle::Whirl()
{
    TornadoSprite->Owner().SetLocalScale(0.5f);
    Tween::Scale(TornadoSprite, kLarge, kGrowSeconds).Ease(Ease::InOutQuad);
    LeanFade::Fade(TornadoSprite, 0, 1, kPulseSeconds);
    co_await Seconds(kGrowSeconds);

    // Each pulse starts from the alpha at which the one before it ended, so the brightness never
    // jumps.
    co_await Pulse(kSmall, 1, kFaint);
    co_await Pulse(kLarge, kFaint, 1);
    fadeIn = false;
    fadeOut = true;
    alphaCounter = kFadeOutStart;
    co_await Pulse(kSmall, 1, kFaint);
    co_await Pulse(kLarge, kFaint, 1);
    co_await Pulse(kSmall, 1, 0);
    Hide();
}

Routine Power_Shuffle::Pulse(float scale, float startAlpha, float endAlpha)
{
    Tween::Scale(TornadoSprite, scale, kPulseSeconds).Ease(Ease::InOutQuad);
    LeanFade::Fade(TornadoSprite, startAlpha, endAlpha, kPulseSeconds);
    co_await Seconds(kPulseSeconds);
}

void Power_Shuffle::Update()
{
    if (fadeIn)
        alphaCounter += kFadeInRate * Time::Delta();
    else if (fadeOut)
        alphaCounter -= kFadeOutRate * Time::Delta();

    float ring = 0;
    for (const Ref<Sprite>& line : TornadoLines) {
        // The line with ring 2 turns by 3.5 + 1.75 * 2 = 7 degrees.
        line->Owner().SetLocalRotation(line->Owner().LocalRotation() + speed + adjustment * ring);
        setAlpha(*line, alphaDelay * ring);
        ++ring;
    }
}

void Power_Shuffle::setAlpha(Sprite& sprite, float delay) const
{
    // With the counter at 1, ring 0 is fully opaque and ring 2, delayed by 0.4, stands at 0.6.
    // Further lines thus appear later and, as the counter falls, vanish earlier. The clamp holds a
    // line at 0 or 1 while the counter is outside its range.
    sprite.SetAlpha(Clamp01(alphaCounter - delay));
}

} // namespace Island
