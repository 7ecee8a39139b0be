/*
 * Grants turns and diamonds during play and shows the player what was gained. Each function
 * changes the balance first and then starts the effect, so the reward doesn't depend on the
 * animation.
 */
#include "engine/text/Localisation.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "level/rules/GameState.h"
#include "progress/Diamonds.h"
#include "shell/rewards/CollectedItem.h"

namespace Island::GameState {
namespace {

constexpr Vec2 kExtraTurnsTextOffset{0, 25};
/// The counter waits for the diamonds to reach it.
constexpr float kDiamondFlightSeconds = 1.75f;

} // namespace

void GiveExtraTurns(Vec3 worldPosition, int extraTurns)
{
    SetTurnsRemaining(TurnsRemaining() + extraTurns);
    Utils::objectManager->ShowTextEffect_Game(Vec2(worldPosition) + kExtraTurnsTextOffset,
                                              Localisation::Get("Label/PlusTurns", extraTurns));
}

void GiveCrateDiamonds(Node& parent, Vec3 worldPosition, int amount)
{
    // The diamonds are added whether or not there is a game UI; only the flying ones need it.
    Utils::AddDiamonds(amount, Utils::DiamondSource::Earned, kDiamondFlightSeconds);
    if (Utils::gameUI)
        Utils::objectManager->GetCollectedItem()->ActivateAsDiamonds(parent, worldPosition, amount);
}

void GiveDiamondsFromUI(Node& parent, Vec3 localStartPosition, int amount)
{
    // No delay is passed here, unlike for a crate, since no diamonds fly to the counter.
    Utils::AddDiamonds(amount, Utils::DiamondSource::Earned);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
    Utils::objectManager->ShowDiamondTextEffectUI(localStartPosition, parent, amount);
}

} // namespace Island::GameState
