/*
 * Throws a heap of items from the boat onto the dock, or fires confetti there. Both effects first
 * go through MoveTo, which clears the previous one and hangs this node under the given dock. Items
 * are shuffled, then a routine throws them one after another into fixed slots, whose resting
 * places Awake recorded.
 */
#include "island/actors/UnloadEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using enum TileCrate::Contents;
using EventDefinitions::EventType;

constexpr Vec3 kOverDock{0, 0, -1};
constexpr float defaultYStartPosition = 4;
constexpr float kThrowHeight = 20;
constexpr float kSecondsApart = 0.25f;
constexpr float kHurriedSecondsApart = 0.15f;
constexpr int kShuffleDraws = 20;

/// Takes a random item to the end of the heap, again and again.
void Shuffle(UnloadEffects::Items& items)
{
    // Drawing B from A, B, C gives A, C, B, so the heap keeps its size and contents. An empty heap
    // is left alone, as there is nothing to draw.
    for (int i = 0; i < kShuffleDraws && !items.empty(); ++i) {
        const auto drawn = items.begin() + Utils::random.Next(static_cast<int>(items.size()));
        std::rotate(drawn, drawn + 1, items.end());
    }
}

UnloadEffects::Items EventItems(EventType event)
{
    const auto twice = [](auto a, auto b, auto c) { return UnloadEffects::Items{a, b, c, a, b, c}; };
    switch (event) {
    case EventType::BirthdayRescue: return twice(Endless_BdayPresent1, Endless_BdayPresent2, Endless_BdayPresent3);
    case EventType::PresentRescue: return twice(Endless_Present1, Endless_Present2, Endless_Present3);
    case EventType::HalloweenRescue: return twice(Endless_Pumpkin1, Endless_Pumpkin2, Endless_Pumpkin3);
    case EventType::LoveRescue: return twice(Endless_ChocolatesPink, Endless_ChocolatesRed, Endless_ChocolatesYellow);
    case EventType::PicnicRescue:
        return {Endless_PicnicBasket1, Endless_PicnicBasket1, Endless_PicnicBasket2, Endless_PicnicBasket3,
                Endless_PicnicBasket4};
    case EventType::TreasureRescue:
        return {Endless_TreasureCrown, Endless_TreasureBottle, Endless_TreasureEgg, Endless_TreasureMap,
                Endless_TreasureCrown};
    default:
        return {Endless_BeachBall1, Endless_BeachBall2, Endless_BeachBall3, Endless_BeachBall4, Endless_BeachBall4};
    }
}

/// Brings the feet of pictures of different heights into line.
float RestOffset(TileCrate::Contents item)
{
    switch (item) {
    case Valuable_Luggage: return 0;
    case Valuable_MoneyBag: return 2;
    case Valuable_PiggyBank: return -2;
    default: return 1;
    }
}

// The item grows from a speck while it turns from 225 to 360 degrees, which leaves it upright.
// With a resting height of 10, a piggy bank rises to 30 and lands at 8.
void Throw(Node& slot, float fromX, Vec3 rest, float restOffset)
{
    slot.SetLocalPosition({fromX, defaultYStartPosition, rest.z});
    slot.SetLocalRotation(225);
    slot.SetLocalScale(0.05f);
    slot.SetActive(true);
    Tween::Scale(slot, 1, 0.2f);
    Tween::Rotate(slot, 360, 0.4f);
    Tween::MoveLocalX(slot, rest.x, 0.5f).Ease(Ease::OutSine);
    Tween::MoveLocalY(slot, rest.y + kThrowHeight, 0.18f).Ease(Ease::OutSine);
    // Both moves drive the same y, so the fall has to wait until the rise is over: 0.18 seconds
    // up, a pause of 0.04, then 0.25 down. It lands at 0.47, just before the sideways move ends at
    // 0.5.
    Tween::MoveLocalY(slot, rest.y + restOffset, 0.25f).Ease(Ease::OutBounce).Delay(0.22f);
}

} // namespace

UnloadEffects::Items UnloadEffects::ItemsOfLastLevel()
{
    // The event flag is tested first and wins if both flags are set.
    if (Utils::playerSave->LastLevelPlayedWasAnEvent)
        return EventItems(EventDefinitions::GetActiveEventType());
    if (Utils::playerSave->LastLevelPlayedWasDailyChallenge)
        return {Valuable_Flamingo, Valuable_Suitcase, Valuable_BeachBag,
                Valuable_Flamingo, Valuable_Suitcase, Valuable_BeachBag};
    return {Valuable_Luggage, Valuable_Luggage, Valuable_Luggage, Valuable_MoneyBag, Valuable_PiggyBank};
}

void UnloadEffects::Awake()
{
    // Recorded before the first throw moves a slot. The order matches Valuables, and ThrowAshore
    // uses one index for both.
    for (const Ref<Sprite>& slot : Valuables)
        EndPositions.push_back(slot->Owner().LocalPosition());
    Hide();
}

void UnloadEffects::MoveTo(Node& dock)
{
    Hide();
    Owner().SetParent(dock);
    // Set after the new parent, because the position is meant relative to that dock.
    Owner().SetLocalPosition(kOverDock);
    SetActive(true);
}

void UnloadEffects::ShowValuableUnload(Node& dock, float xOffset, Items items, bool speedUp)
{
    MoveTo(dock);
    Shuffle(items);
    StartRoutine(ThrowAshore(xOffset, std::move(items), speedUp ? kHurriedSecondsApart : kSecondsApart));
}

// The heap is taken by value, since the routine goes on after its caller has returned.
Routine UnloadEffects::ThrowAshore(float xOffset, Items items, float secondsApart)
{
    // Items beyond the number of slots are dropped, and the shuffle decides which. Five items
    // start over 1 second, or 0.6 when hurried; a throw lasts longer than the gap, so flights
    // overlap.
    for (std::size_t i = 0; i < std::min(items.size(), Valuables.size()); ++i) {
        Valuables[i]->SetSprite(TileCrate::GetValuableSpriteNameForMapUnload(items[i]));
        Throw(Valuables[i]->Owner(), xOffset, EndPositions[i], RestOffset(items[i]));
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePopWithRandomPitch);
        co_await Seconds(secondsApart);
    }
}

void UnloadEffects::ShowVIPConfetti(Node& dock, float xOffset)
{
    MoveTo(dock);
    Utils::soundManager->PlaySound(SoundManager::EffectType::ConfettiBurst);
    Utils::SetLocalXY(ConfettiBurst, xOffset, defaultYStartPosition);
    ConfettiBurst->SetActive(true);
    ConfettiBurst->Play();
}

void UnloadEffects::Hide()
{
    for (const Ref<Sprite>& slot : Valuables) {
        // Stops throws still in the air, which would otherwise go on moving slots that the next
        // unload reuses.
        Tween::Cancel(slot);
        slot->SetActive(false);
    }
    ConfettiBurst->SetActive(false);
    SetActive(false);
}

} // namespace Island
