/*
 * Sets tiles up, changes their type and clears them for reuse. Activate empties the old tile,
 * gives it a type and a path along its column, and resets its supplies. SetTypeID is where the
 * parts that depend on the type are swapped: extra sprites, borrowed layers, touch box, crate and
 * propeller. ChangeTo wraps it for a tile already in use and adds health, name and the board's
 * lists. Most helpers ask the current type, so _typeID has to be set before they run.
 */
#include "level/tile/Tile.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/animation/Bounce.h"
#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/layers/TilePropeller.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr int kVariations = 3;
constexpr Vec3 kLayerPosition{0, 0, -0.0001f};
constexpr Vec3 kPropellerPosition{0, -9, -0.001f};
constexpr std::array kIcebergs{"Iceberg1", "Iceberg2", "Iceberg3"};
constexpr std::array kIceSheets{"raft_yellow", "raft_red"};

template <class Part>
void Attach(const Ref<Part>& part, Node& parent, Vec3 localPosition)
{
    part->Owner().SetParent(parent, Keep::LocalPlacement);
    part->Owner().SetLocalPosition(localPosition);
}

/// Borrows the layer when it is wanted and not there, and hands it back when it is there and not wanted.
template <class Layer>
void KeepLayer(Ref<Layer>& layer, bool wanted, Ref<Layer> (ObjectManager::*borrow)(), Node& parent)
{
    // A layer that is already there is kept, so setting the same type again does not borrow a
    // second one.
    if (wanted && !layer) {
        layer = (*Utils::objectManager.*borrow)();
        Attach(layer, parent, kLayerPosition);
    }
    if (layer)
        layer->SetActive(wanted);
    // The layer is switched off above while the tile still holds it. Only then is the reference
    // dropped.
    if (!wanted)
        layer = nullptr;
}

template <class Layer>
void ResetIfPresent(const Ref<Layer>& layer)
{
    if (layer)
        layer->Reset();
}

} // namespace

GameBoard& Tile::Board()
{
    return *Utils::game->gb;
}

void Tile::Awake()
{
    Utils::NormalTurnCompleted.Subscribe(this, &Tile::WarnOfSurvivorsInDanger);
}

void Tile::Activate(int typeID, int x, int y, float startingY, bool startingTile, bool setupLocked)
{
    Deactivate();

    const bool isPirate = typeID == LAYERID_PIRATE;
    // Both ways are asked for three variations; the random draw stops short of its upper bound and
    // gives 1 to 3.
    variation = isPirate ? GameState::GetNextTileVariation(kVariations) : Utils::random.Next(1, kVariations + 1);
    // SetTypeID clears the movement only when the type changes. A tile reused with the same type
    // would otherwise keep that of its last use.
    SetMovesUp(isPirate);
    SetSelected(false);
    UpdateXYTemporarily(x, y);
    _coverHealth = 0;
    _wasHit = false;
    DrawCover();
    SetTypeID(typeID);

    SetupLocked = setupLocked;
    MovingTileReachedTopThisTurn = false;
    PirateDamageDuringMove = 0;
    _survivorCount = 0;
    resetColorCounter = 0;
    animateShelter = false;
    SetHighlightColor(Color::Black());
    SetHasRaft(false);
    SetHasFire(false);
    SetHasFood(false);
    SetHasShelter(false);
    // Comes after SetTypeID, which sets the health to 0 when the type changes.
    SetStartingHealth();

    // Both ends share one x, so the tile travels along y alone.
    startX = endX = Utils::TileSize * x;
    startY = startingY;
    endY = Utils::TileSize * y;
    UpdatePosition(startingTile ? 1 : 0);

    UpdateName();
    TopLayerBounce->RandomiseAnimationStart();
    UpdateBounce();
    SetActive(true);
    Owner().SetLocalRotation(0);

    // Needs the layers that SetTypeID borrowed and the column set by UpdateXYTemporarily, which a
    // turtle uses to choose its direction.
    SetupKind();
    if (IsDebris() && IsEndlessCrateLevel())
        GiveValuable(GameState::GetRandomEndlessCrateContents());
}

void Tile::Deactivate()
{
    // Lets Activate call this without asking whether the tile was in use.
    if (!ActiveSelf())
        return;

    ResetIfPresent(VolcanoLayer);
    ResetIfPresent(WhaleLayer);
    ResetIfPresent(TurtleLayer);
    ResetIfPresent(OrcaLayer);
    Release(VolcanoLayer);
    Release(WhaleLayer);
    Release(TurtleLayer);
    Release(OrcaLayer);
    DropPartsOfOldKind();
    SetMineCount(0);
    // Must come before the tile is switched off, or the effects below it would vanish with it.
    SetEffectsFree();
    ClearSurvivors();
    MatchID = -1;
    SetActive(false);
}

/// Stars and splashes that are playing under the tile finish without it.
void Tile::SetEffectsFree()
{
    for (const Node* holder : {&Owner(), BounceLayer.Get()}) {
        for (const Ref<Node>& child : holder->Children()) {
            // Only direct children of the tile and its bounce layer are looked at. Playing effects
            // move up to the tile's own parent, while idle ones stay for the next use.
            if (child->ActiveSelf() && child != ShowLayer && child->Get<ParticleSystem>())
                child->SetParent(*Owner().Parent());
        }
    }
}

void Tile::SetTypeID(int typeID)
{
    // Runs even when the type stays the same, because an ice sheet adds its sprite on each call
    // and they would pile up.
    ClearExtraSprites();
    // With an unchanged type the health, crate, propeller and movement all survive the call.
    if (typeID != _typeID) {
        DropPartsOfOldKind();
        // Written directly, since the propeller has just been dropped and SetMovesUp would have
        // nothing to remove.
        _movesUp = false;
    }
    _typeID = typeID;
    UpdateCanBeMatchedAndRaised();
    UpdateLayers();
    UpdateTouchBox();

    if (IsIceberg())
        Island_SpecialSprite->SetSprite(Utils::random.Pick(kIcebergs));
    else if (IsVolcano())
        Island_SpecialSprite->SetSprite("VolcanoTile1");
    else if (IsFloatingIceSheet())
        AddExtraSprite(Utils::random.Pick(kIceSheets), *BounceLayer, Vec3(0), false);
    else if (IsPirate())
        SetMovesUp(true);
}

void Tile::DropPartsOfOldKind()
{
    SetHealth(0);
    // The field is already empty while the old crate is being deactivated. The propeller below is
    // handled in the same way.
    if (Crate)
        std::exchange(Crate, nullptr)->Deactivate();
    if (Propeller)
        std::exchange(Propeller, nullptr)->Deactivate();
}

void Tile::UpdateLayers()
{
    Island_SpecialSprite->SetActive(IsIceberg() || IsVolcano());
    KeepLayer(VolcanoLayer, IsVolcano(), &ObjectManager::GetTileVolcano, Island_SpecialSprite->Owner());
    KeepLayer(WhaleLayer, IsWhale(), &ObjectManager::GetTileWhale, *BounceLayer);
    KeepLayer(TurtleLayer, IsTurtle(), &ObjectManager::GetTileTurtle, *BounceLayer);
    // Whale and orca borrow from the same supply but keep separate fields, so a change from one to
    // the other gives up the first layer and takes another.
    KeepLayer(OrcaLayer, IsOrca(), &ObjectManager::GetTileWhale, *BounceLayer);
}

void Tile::UpdateTouchBox()
{
    const auto set = [this](float centreY, float extraHeight) {
        buttonCollider->Centre = {0, centreY};
        buttonCollider->Size = {Utils::TileSize, Utils::TileSize + extraHeight};
    };
    // For a volcano or terrain the centre rises by half the extra height, so the box grows upwards
    // only. The iceberg's 12 extra units with a shift of 3 give 9 above and 3 below.
    if (IsIceberg())
        set(3, 12);
    else if (IsVolcano())
        set(15, 30);
    else if (IsTerrain())
        set(GetYHeight() / 2, GetYHeight());
    else
        set(0, 0);
}

void Tile::SetMovesUp(bool movesUp)
{
    _movesUp = movesUp;
    // Only debris carries a propeller. Other types can move up without one. The type must be set
    // before this is asked.
    const bool isDriven = movesUp && IsDebris();
    if (isDriven && !Propeller) {
        Propeller = Utils::objectManager->GetTilePropeller();
        Attach(Propeller, *BounceLayer, kPropellerPosition);
        Propeller->Activate();
    } else if (!isDriven && Propeller) {
        std::exchange(Propeller, nullptr)->Deactivate();
    }
}

void Tile::ChangeTo(int typeID)
{
    SetTypeID(typeID);
    // The order matters: the setup needs the layers of the new type, the health must follow the
    // reset in SetTypeID, and the board's lists come last, when the tile is complete.
    SetupKind();
    SetStartingHealth();
    UpdateBounce();
    UpdateName();
    UpdateKindLists();
}

void Tile::UpdateKindLists()
{
    // The board lists a new tile when it is added.
    if (Board().Columns[_x][_y] == this)
        Board().UpdateKindLists(this);
}

// clang-format off
void Tile::ChangeToIceberg() { ChangeTo(LAYERID_ICEBERG); }
void Tile::ChangeToVolcano() { ChangeTo(LAYERID_VOLCANO); }
void Tile::ChangeToWhale() { ChangeTo(LAYERID_WHALE); }
void Tile::ChangeToTurtle() { ChangeTo(LAYERID_TURTLE); }
void Tile::ChangeToOrca() { ChangeTo(LAYERID_ORCA); }
void Tile::ChangeToStartingCrate() { ChangeTo(LAYERID_CRATE); }
void Tile::ChangeToCoral() { ChangeTo(LAYERID_CORAL); }
void Tile::ChangeToStartingFloatingIceSheet() { ChangeTo(LAYERID_FLOATINGICESHEET); }
// clang-format on

void Tile::ChangeToStartingDebris(bool allowMoving)
{
    ChangeTo(LAYERID_DEBRIS);
    // Follows ChangeTo, which clears the movement on a change of type and leaves it on a tile that
    // was debris already. Passing false then takes the propeller off.
    SetMovesUp(allowMoving);
}

void Tile::ChangeToStartingPirate()
{
    // Pirates take their variation from the game state, as in Activate, and not from the random
    // draw.
    variation = GameState::GetNextTileVariation(kVariations);
    ChangeTo(LAYERID_PIRATE);
}

void Tile::SetupKind()
{
    switch (_typeID) {
    case LAYERID_VOLCANO: return SetupVolcano();
    case LAYERID_WHALE: return SetupWhale();
    case LAYERID_TURTLE: return SetupTurtle();
    case LAYERID_ORCA: return SetupOrca();
    default: return;
    }
}

void Tile::SetupVolcano()
{
    VolcanoUpdatedThisTurn = false;
    ResetIfPresent(VolcanoLayer);
}

void Tile::SetupWhale()
{
    ResetIfPresent(WhaleLayer);
}

void Tile::SetupOrca()
{
    ResetIfPresent(OrcaLayer);
}

void Tile::SetupTurtle()
{
    if (!TurtleLayer)
        return;
    TurtleLayer->Reset();
    // Twice the distance to the middle column, which avoids halves. With columns 0 to 6, column 1
    // gives 4 and faces right, column 5 gives -4 and faces left, and column 3 gives 0 and is
    // decided by chance. With an even number of columns it is never 0.
    const int towardsCentre = Board().MinActiveX + Board().MaxActiveX - 2 * _x;
    TurtleLayer->SetMovingRight(towardsCentre == 0 ? Utils::random.NextDouble() < 0.5 : towardsCentre > 0);
}

void Tile::UpdateName()
{
    // Column 2, row 5, type 7 with three survivors gives "Tile_2_5 - 7S3". The name is a snapshot,
    // so it has to be built again when one of these changes.
    std::string name = "Tile_" + std::to_string(_x) + '_' + std::to_string(_y) + " - " + std::to_string(_typeID);
    if (HasSurvivors())
        name += 'S' + std::to_string(Survivors.size());
    Owner().SetName(std::move(name));
}

} // namespace Island
