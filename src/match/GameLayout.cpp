/*
 * Builds the game object under the stage's world and fills in the references that its other
 * methods use without testing them. The board comes first, because the power-up effects are given
 * the game with its board already set, and the cover rules at the end name the board's node. The
 * flash belongs to the world, while the messages belong to the interface.
 */
#include "match/GameLayout.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/EffectsLayout.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Overlaps.h"
#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "match/powers/PowerUpLayout.h"

namespace Island {
namespace {

/// Larger than any screen.
constexpr Vec2 kFlashSize{3000, 3000};
/// Over the board, and behind the explosion that lights it.
constexpr float kFlashDepth = -45;
constexpr Color kFlashLight = Color::Hex(0xd8b070);
/// Its second line is 350 smaller.
constexpr float kNoMovesFontSize = 640;

// All four are needed: BoardMessages lists them, and KeepMessagesClearOfCheers looks into each one
// without a null test.
void BuildMessages(Game& game, Node& parent)
{
    game.TE_NoMoreMatches = BuildMessageEffect(parent, "TE_NoMoreMatches");
    game.TE_NoMoreMatches->SetFontSize(kNoMovesFontSize);
    game.TE_WinConditionProgress = BuildMessageEffect(parent, "TE_WinConditionProgress");
    game.TE_LoseConditionProgress = BuildMessageEffect(parent, "TE_LoseConditionProgress");
    game.TE_WhirlpoolWarning = BuildMessageEffect(parent, "TE_WhirlpoolWarning");
}

// Stays inactive until RewardCombo grants a bonus crate and plays it. RewardCombo also sets its
// position again from kBonusCrateSparkles, lowered along with the combo texts, so a new resting
// place belongs in that constant.
Ref<ParticleSystem> BuildBonusCrateSparkles(Node& parent)
{
    const auto sparkles = Effects::SparkleBurst(parent);
    sparkles->Owner().SetLocalPosition(Game::kBonusCrateSparkles);
    sparkles->Owner().SetLocalScale(2);
    sparkles->SetActive(false);
    return sparkles;
}

} // namespace

// The device's game camera and the object manager's Parent_UpperCenterUI are read here, so both
// must be set up before the call.
Ref<Game> BuildGame(const Stage& stage)
{
    const Ref<Game> game = stage.World->AddChild("Game").Add<Game>();
    game->Camera_Game = Utils::Device->GameCamera;
    game->CameraController = stage.CameraController;
    game->gb = BuildGameBoard(*stage.World);
    BuildPowerUpEffects(*game);
    game->gb->SetActive(false);

    Node& overlay = stage.Interface->AddChild("BoardOverlay");
    Node& flash = stage.World->AddChild("FlashScreen", {0, 0, kFlashDepth});
    game->FlashScreen = flash.Add<SlicedSprite>("SC_UI", "ui_solid", kFlashSize, Tint::Glow);
    game->FlashScreen->SetColor(kFlashLight);
    ui::MayCover(flash, "a flash of light washes over the whole board for a moment");
    ui::MayPop(flash, "an explosion's flash strikes at full strength and then fades");
    game->ComboCrateSparkleBurst = BuildBonusCrateSparkles(*Utils::objectManager->Parent_UpperCenterUI);
    BuildMessages(*game, overlay);
    // The level's own words over its board: in the interface so as to keep their size, and meant to lie over it.
    ui::MayCover(overlay, game->gb->Owner(), "the words of the goal's progress float over the board for a moment");
    ui::MayCover(*Utils::objectManager->Parent_UpperCenterUI, game->gb->Owner(),
                 "a combo's praise and its sparkles float over the board's top rows for a moment");
    return game;
}

} // namespace Island
