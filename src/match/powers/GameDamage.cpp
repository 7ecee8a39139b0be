/*
 * Applies the harm that mines, rockets and explosions do to tiles, with its sounds and effects,
 * and hands out what a broken tile held. BreakTile only pays out and counts; the tile is still on
 * the board afterwards. DestroyTile and DamageTileFromRocket therefore call it first and have the
 * board take the tile away last, since the payout reads the tile's crate and position.
 */
#include "engine/render/SlicedSprite.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "progress/PlayerSave.h"
#include "services/AchievementDefinitions.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;
using Contents = TileCrate::Contents;

struct MineBlast {
    Sound Bang;
    /// Of the camera, when this is the last mine to go off.
    float Shake;
};

constexpr MineBlast kMineBlasts[] = {{Sound::Mine1, 1}, {Sound::Mine2, 2.5f}, {Sound::Mine3, 4}};
constexpr float kSecondsBetweenMines = 0.15f;

constexpr float kExplosionShake = 4;
constexpr float kFlashSeconds = 1;

constexpr int kExtraTurnsInDebris = 5;
constexpr int kDiamondsInDebris = 5;
/// Leaves the number of diamonds in a crate to chance.
constexpr int kAnyDiamonds = -1;

void ShowFireball(const Tile& tile)
{
    // The fireball climbs with the tile's type: type 3 puts it 13 above the tile's position.
    const Vec2 position = Vec2(tile.Owner().LocalPosition()) + Vec2(0, tile.TypeID() + 10);
    Utils::objectManager->PlayDynamiteEffect({position, -50});
}

void PayOutDebris(Contents contents, Vec3 worldPosition)
{
    // Contents without a case of their own are handed to Rescues as a clue.
    switch (contents) {
    case Contents::None: break;
    case Contents::Endless_ExtraTurns: GameState::GiveExtraTurns(worldPosition, kExtraTurnsInDebris); break;
    case Contents::Endless_Diamonds: ShellLink::OpenDiamondCrate(worldPosition, kDiamondsInDebris); break;
    default: Rescues::AddClue(contents, worldPosition);
    }
}

} // namespace

void Game::BreakTile(Ref<Tile> tile)
{
    // The first branch that fits is the only one taken. Debris without a crate has nothing to pay
    // out, and a tile that fits no branch is left alone.
    if (tile->IsCrate()) {
        ShellLink::OpenDiamondCrate(tile->Owner().WorldPosition(), kAnyDiamonds);
    } else if (tile->IsDebris() && tile->Crate) {
        PayOutDebris(tile->Crate->CurrentContents, tile->Owner().WorldPosition());
    } else if (tile->IsPirate()) {
        ++Utils::playerSave->Stat_Achievement_Pirates;
        AchievementDefinitions::UpdatePirateAchievement();
    }
}

void Game::DestroyTile(Ref<Tile> tile)
{
    if (!tile)
        return;
    if (tile->IsDestructible())
        BreakTile(tile);
    // Counts the defeat for this level, while BreakTile counts it for the achievement. The two are
    // separate because this one does not depend on the pirate being destructible.
    if (tile->IsPirate()) {
        Utils::soundManager->PlaySound(Sound::Cheer);
        GameState::SetPiratesDefeated(GameState::PiratesDefeated() + 1);
        GameState::PirateDefeatedThisTurn = true;
    }
    gb->KillTileAndSurvivors(tile);
}

void Game::ShowExplosionEffect(Ref<Tile> tile)
{
    Utils::soundManager->PlaySound(Sound::Dynamite);
    ShowFireball(*tile);
    CameraController->Shake(kExplosionShake);
    // A fade left from an explosion less than a second ago would otherwise end during the new one
    // and switch the flash off early.
    LeanFade::RemoveAllFadesForGameObject(FlashScreen);
    FlashScreen->SetActive(true);
    LeanFade::Fade(FlashScreen, 1, 0, kFlashSeconds, LeanFade::ActionOnEnd::SetInactive);
}

void Game::DamagePirateFromMine(Ref<Tile> pirate, Ref<Tile> mineTile, int damage)
{
    ShowFireball(*pirate);
    pirate->TakeDamage(damage);

    // Damage serves as the number of mines here. At 3 the first bang sounds at once, the others
    // after 0.15 and 0.3 seconds, and the camera shakes by 4. Outside 1 to 3 the table has no
    // entry, so the pirate is hurt without bang or shake.
    if (damage >= 1 && damage <= std::ssize(kMineBlasts)) {
        Utils::soundManager->PlaySound(kMineBlasts[0].Bang);
        for (int mine = 1; mine < damage; ++mine)
            StartRoutine(Utils::soundManager->PlaySoundWithDelay(kMineBlasts[mine].Bang, mine * kSecondsBetweenMines));
        CameraController->Shake(kMineBlasts[damage - 1].Shake);
    }
    // The mines may come without a tile, and then there is no count to clear.
    if (mineTile)
        mineTile->SetMineCount(0);
    pirate->PirateDamageDuringMove = 0;
}

void Game::DamageTileFromRocket(Ref<Tile> tile)
{
    Utils::soundManager->PlaySound(Sound::RocketBlast);
    // These can outlast a hit: each rocket takes 1, and the tile stays until it is broken. An
    // obstacle goes at the first hit, and anything else gets only the sound.
    if (tile->IsDestructible() || tile->IsAnimal()) {
        Utils::objectManager->PlayCrateHitEffect(tile, {0, 5, -10});
        tile->TakeDamage(1);
        if (!tile->IsBroken())
            return;
    } else if (tile->IsObstacle()) {
        ShowFireball(*tile);
    } else {
        return;
    }
    BreakTile(tile);
    gb->RemoveTile(tile);
}

} // namespace Island
