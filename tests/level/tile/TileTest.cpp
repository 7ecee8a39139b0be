/*
 * Checks tiles on the board and the layers they carry, such as crates, whales and volcanoes. Tiles
 * come from a pool and change kind in place, so many tests look for what an earlier use or kind
 * could leave behind: child objects, effects, and entries in the board's lists. Others follow a
 * tile through damage, upgrades, movement, clipping and saving. Pictures are compared by sprite
 * name, and animated results are read after time has been advanced by hand.
 */
#include "engine/input/BoxCollider.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Documents.h"
#include "foundation/util/SceneUtils.h"
#include "level/layers/LayerTemplates.h"
#include "level/layers/TileFog.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileValuable.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"
#include "level/tile/TileFixture.h"
#include "level/tile/TileSave.h"
#include "progress/SettingsSave.h"

#include <set>

namespace Testing {
namespace {

using Tiles = WithTiles;
using TileLayers = WithTiles;
using enum Tile::Property;

// Lists the four corner pictures clockwise from the top left, so one string comparison covers the
// whole outline.
std::string Corners(const Tile& tile)
{
    return tile.Island_TopLeft->SpriteName() + ' ' + tile.Island_TopRight->SpriteName() + ' ' +
           tile.Island_BottomRight->SpriteName() + ' ' + tile.Island_BottomLeft->SpriteName();
}

TEST_F(Tiles, EachKindMatchesShufflesAndTakesTouchesInItsOwnWay)
{
    // Shuffles and Whirls are the answers of CanBeShuffled to false and true: debris, coral and
    // volcanoes move only for the second. On tiles 2, 6 and 7 the touch area is the height plus
    // 60, as 6 gives 66, while debris at -6 still gets 60.
    const struct {
        int Type;
        bool Matches, Rises, Shuffles, Whirls, Obstacle;
        float Height, TouchHeight;
    } kinds[] = {
        {2, true, true, true, true, false, 6, 66},
        {6, true, true, true, true, false, 22, 82},
        {7, false, false, true, true, false, 27, 87},
        {LAYERID_DEBRIS, false, false, false, true, true, -6, 60},
        {LAYERID_CORAL, false, false, false, true, true, 0, 60},
        {LAYERID_ICEBERG, true, false, true, true, true, 42, 72},
        {LAYERID_FLOATINGICESHEET, false, false, false, false, false, 0, 60},
        {LAYERID_PIRATE, false, false, false, false, true, 8, 60},
        {LAYERID_VOLCANO, false, false, false, true, true, 57, 90},
        {LAYERID_TURTLE, false, false, false, false, true, 0, 60},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Type);
        const Tile& tile = Put(kind.Type);
        EXPECT_EQ(tile.CanBeMatched, kind.Matches);
        EXPECT_EQ(tile.CanBeRaised, kind.Rises);
        EXPECT_EQ(tile.CanBeShuffled(false), kind.Shuffles);
        EXPECT_EQ(tile.CanBeShuffled(true), kind.Whirls);
        EXPECT_EQ(tile.IsObstacle(), kind.Obstacle);
        EXPECT_EQ(tile.GetYHeight(), kind.Height);
        EXPECT_EQ(tile.buttonCollider->Size.y, kind.TouchHeight);
    }
}

TEST_F(Tiles, ARecycledTileKeepsNothingOfItsLastUse)
{
    Tile& first = Put(5);
    first.SetCoverHealth(3);
    first.SetMineCount(2);
    first.SetHasFire(true);
    Spawn(first);
    first.SetHasShelter(true);
    first.TakeDamage(1);

    Tile& second = Put(1);
    ASSERT_EQ(&second, &first);
    EXPECT_TRUE(second.CanBeMatched);
    EXPECT_FALSE(second.IsCovered() || second.HasFire() || second.HasShelter() || second.HasSurvivorsInShelter());
    EXPECT_TRUE(board->Destructibles.empty());
    const ObjectManager& pools = *Utils::objectManager;
    // The cover and other pictures, the survivor and the burning wick are separate pooled objects,
    // so reusing the tile must have given them back too.
    for (const auto* pool : {&pools.MC_GameTileSprite, &pools.MC_PeopleGame, &pools.MC_PE_WickBurn})
        EXPECT_TRUE(pool->GetAllActive().empty());
    // The first use took a hit under its cover. Had that damage been kept, this new cover would
    // count as broken at once.
    second.SetCoverHealth(1);
    EXPECT_FALSE(second.IsBroken());
}

TEST_F(Tiles, AChangeOfKindDropsTheOldKindsPartsAndListEntry)
{
    Tile& tile = Put(LAYERID_CRATE);
    tile.ChangeToStartingDebris(true);
    EXPECT_EQ(tile.Crate->CurrentContents, TileCrate::Contents::None);
    EXPECT_TRUE(tile.Propeller);

    // The tile stays the same object, so each change has to take down the old kind's parts and
    // move the tile between the board's lists. Left in Whales after becoming a volcano, it would
    // be found there without a whale layer.
    tile.ChangeToWhale();
    EXPECT_FALSE(tile.Crate || tile.Propeller || tile.MovesUp());
    EXPECT_TRUE(Utils::objectManager->MC_Tile_Crate.GetAllActive().empty());
    EXPECT_TRUE(board->Destructibles.empty());
    EXPECT_EQ(board->Whales.size(), 1u);

    tile.ChangeToVolcano();
    EXPECT_FALSE(tile.WhaleLayer);
    EXPECT_TRUE(board->Whales.empty());
    EXPECT_EQ(board->Volcanoes.size(), 1u);
}

TEST_F(Tiles, ACoveredTileIsBrokenOnlyByAHit)
{
    Tile& tile = Put(2);
    // The picture for a health of 7 is number 4, so the number in the name is not the health.
    tile.SetCoverHealth(7);
    EXPECT_EQ(Picture(tile, TileCover), "TEMP_tilecover_4");
    EXPECT_EQ(board->Destructibles.size(), 1u);
    EXPECT_FALSE(tile.CanBeMatched || tile.IsBroken());
    // One point of damage is enough although the health was 7: for a cover, IsBroken does not wait
    // until the health is used up.
    tile.TakeDamage(1);
    EXPECT_TRUE(tile.IsBroken());
}

TEST_F(Tiles, ASunkShipIsCountedOnce)
{
    Tile& ship = Put(LAYERID_PIRATE);
    ship.SetVariation(2);
    // Four points change the picture but sink nothing. Three more sink the ship and count it, and
    // the extra hit on the sunk ship must leave the count at 1.
    ship.TakeDamage(4);
    EXPECT_EQ(Picture(ship, Destructable), "pirateship_red_back_1");
    EXPECT_EQ(GameState::PiratesDefeated(), 0);
    ship.TakeDamage(3);
    ship.TakeDamage(1);
    EXPECT_EQ(GameState::PiratesDefeated(), 1);
}

TEST_F(Tiles, RaisingStopsAtTheSummitAndCountsOnlyAnExactOne)
{
    // Raising 6 by 2 would give 8, so the tile stops at 7 and no mountain is counted; raising 6 by
    // 1 lands exactly on 7 and counts.
    Put(6).Upgrade(2, false, false, false, false, 0);
    EXPECT_EQ(board->GetTileType(0, 0), 7);
    EXPECT_EQ(GameState::Mission_MountainsCreated, 0);
    Put(6).Upgrade(1, false, false, false, false, 0);
    EXPECT_EQ(GameState::Mission_MountainsCreated, 1);

    Rules->IsIcebergLevel = true;
    // On an iceberg level the top comes sooner: 3 raised by 2 becomes an iceberg instead of a 5.
    Put(3).Upgrade(2, false, false, false, false, 0);
    EXPECT_EQ(board->GetTileType(0, 0), LAYERID_ICEBERG);
}

TEST_F(Tiles, RunningAgroundBurnsTheRaftAndRedrawsTheMines)
{
    Rules->Fire_Turns = 20;
    Tile& tile = Put(3);
    tile.GiveTileRaft(4);
    tile.SetMineCount(5);
    tile.GiveTileMine(4);
    EXPECT_EQ(Picture(tile, Mine), "barrel_water_3");

    // Going from 3 to 4 turns water into land. The raft gives way to a fire, and the mines keep
    // their picture number but change from the water set to the land set.
    tile.Upgrade(1, true, false, false, false, 3);
    EXPECT_EQ(Picture(tile, Raft), "");
    EXPECT_TRUE(tile.HasFire());
    EXPECT_EQ(Picture(tile, Mine), "barrel_land_3");
}

TEST_F(Tiles, EffectsOutliveTheirTileWhileLayersKeepTheirOwn)
{
    Tile& tile = Put(LAYERID_WHALE);
    // The layer is held before the tile goes, so that its effect can still be looked at
    // afterwards.
    const Ref<TileWhale> whale = tile.WhaleLayer;
    tile.GiveTileFood();
    board->RemoveTile(tile);
    // Being active in the hierarchy means that no parent is switched off, so the stars cannot hang
    // below the removed tile. The whale's water, in contrast, has to stay under the whale.
    EXPECT_TRUE(Utils::objectManager->MC_PE_Stars_Small.GetAllActive().at(0)->ActiveInHierarchy());
    EXPECT_TRUE(whale->WaterEffect->Owner().IsDescendantOf(whale->Owner()));
}

TEST_F(Tiles, CornersJoinEqualNeighboursThatStandStill)
{
    Tile& corner = Put(4, 1, 1);
    Tile& above = Put(4, 1, 2);
    Tile& beside = Put(4, 2, 1);
    Tile& lone = Put(2, 2, 2);
    board->UpdateAllCorners();
    // In each name the first digit is for the side neighbour and the second for the one above or
    // below: 0 is joined, 1 is open, and 4 is open with an equal tile diagonally across. The
    // corner tile has equals above and to its right, so its top right is 00. The tile above has
    // nothing equal to its right but one at the lower right, hence 40.
    EXPECT_EQ(Corners(corner), "4TL10 4TR00 4BR01 4BL11");
    EXPECT_EQ(Corners(above), "4TL11 4TR11 4BR40 4BL10");
    EXPECT_EQ(Corners(beside), "4TL04 4TR11 4BR11 4BL01");
    EXPECT_EQ(Corners(lone), "2TL11 2TR11 2BR11 2BL11");

    // A swapping tile and one with a match ID both stop joining. The third tile stands still but
    // has lost its only equal neighbour, so it is drawn closed as well.
    above.SwappingInProgress = true;
    corner.MatchID = 101;
    board->UpdateAllCorners();
    for (const Tile* tile : {&corner, &above, &beside})
        EXPECT_EQ(Corners(*tile), "4TL11 4TR11 4BR11 4BL11");
}

// A missing picture is a reported failure.
TEST_F(Tiles, EveryHeightHasAPictureForEveryNeighbourhood)
{
    Rules->MaxIslandHeight = 10;
    Utils::settingsSave->EnableAccessibility = true;
    std::set<std::string> seen;
    for (int height = 0; height <= 9; ++height) {
        for (int cell = 0; cell < 9; ++cell)
            Put(height, cell % 3, cell / 3).SetHasRaft(true);
        Tile& middle = *board->GetTile(1, 1);
        // The nine bits of moving say which cells are in motion, so the 512 rounds cover every mix
        // of moving and resting tiles around the middle one, itself included. With all cells at
        // the same height, a resting neighbour joins and a moving one does not.
        for (int moving = 0; moving < 1 << 9; ++moving) {
            for (int cell = 0; cell < 9; ++cell)
                board->GetTile(cell % 3, cell / 3)->SwappingInProgress = moving >> cell & 1;
            middle.UpdateCorners(*board);
            for (const Ref<Sprite>& corner : middle.IslandLayer->GetAllInChildren<Sprite>()) {
                // The search also returns sprites on nodes below the layer; only those on the
                // layer's own node are corner pieces.
                if (&corner->Owner() == middle.IslandLayer.Get())
                    seen.insert(corner->SpriteName());
            }
        }
        EXPECT_EQ(static_cast<bool>(middle.TileLevelNumberSpriteNoBG), middle.IsWaterTile());
    }
    EXPECT_EQ(seen.size(), 300u);
}

TEST_F(Tiles, FallsAndSwapsEndInTheCellWithLowerRowsInFront)
{
    Tile& tile = Put(5, 1, 4);
    // Cells are 60 apart, so the fall from row 4 to row 2 goes from 240 to 120 and is at 180
    // halfway. Until it lands the tile reports no type and cannot be matched in passing. The
    // longer second step must end in the cell and not beyond it.
    board->UpdateTileY(2, tile);
    tile.UpdatePosition(0.5f);
    EXPECT_FLOAT_EQ(tile.Owner().LocalPosition().y, 180);
    EXPECT_EQ(tile.TypeIDForMatching(), Tile::kNoType);
    tile.UpdatePosition(1.3f);
    EXPECT_FLOAT_EQ(tile.Owner().LocalPosition().z, 1.195f);
    EXPECT_EQ(tile.TypeIDForMatching(), 5);

    tile.SetupSwapPositions({120, 120, 0}, 2, 2);
    tile.UpdateSwapPosition(1);
    EXPECT_FLOAT_EQ(tile.Owner().LocalPosition().x, 120);
    // The reverse move returns the tile to column 1, at x 60, as after a swap that is taken back.
    tile.SetupReversePositions(1, 2);
    tile.UpdateSwapPosition(1);
    EXPECT_FLOAT_EQ(tile.Owner().LocalPosition().x, 60);
}

TEST_F(Tiles, ANewTileShowsOnlyBelowTheFramesTopEdgeUntilItReachesTheTopCell)
{
    board->SetupRectangleBoard(0, 8, 0, 4);
    const Ref<Tile> tile = Utils::objectManager->GetTile();
    // The start height is measured from the board's origin: six cells are 360, two rows above the
    // top cell at 240. A point 1.5 cells lower is at 270, already inside the frame.
    tile->Activate(5, 2, 4, 6 * Utils::TileSize, /*startingTile*/ false, /*setupLocked*/ false);
    board->AddTile(2, 4, tile);
    Person_Game& rider = Spawn(*tile);
    const auto seenAt = [](const Node& node, float below) {
        return ClipArea::Admits(node, Vec2(node.WorldPosition()) - Vec2(0, below));
    };
    EXPECT_FALSE(seenAt(tile->Owner(), 0));
    EXPECT_FALSE(seenAt(rider.Owner(), 0));
    // The frame's edge lies between the top cell's centre and the next row's.
    EXPECT_TRUE(seenAt(tile->Owner(), 1.5f * Utils::TileSize));

    tile->UpdatePosition(1);
    // On arrival the clip is taken off the tile and its rider alike, so nothing that later rises
    // above the top cell is cut.
    EXPECT_FALSE(ClipArea::Around(tile->Owner()));
    EXPECT_FALSE(ClipArea::Around(rider.Owner()));
}

TEST_F(Tiles, AShipFromBelowShowsOnlyAboveTheFramesBottomEdgeAndATileCarriedAcrossIsNotCut)
{
    board->SetupRectangleBoard(0, 8, 0, 4);
    const auto seenAt = [](const Node& node, float above) {
        return ClipArea::Admits(node, Vec2(node.WorldPosition()) + Vec2(0, above));
    };
    // Sailing up into the bottom row from a cell below the board, as a pirate or a moving crate does.
    Tile& ship = Put(LAYERID_PIRATE, 3, 0);
    // At -60 the ship is one cell too low, and half a cell higher, at -30, it is inside the frame.
    Utils::SetLocalY(ship, -Utils::TileSize);
    ship.SetupSwapPositions({3 * Utils::TileSize, 0, 0}, 3, 0);
    EXPECT_FALSE(seenAt(ship.Owner(), 0));
    // The frame's bottom edge lies between the bottom cell's centre and the next row's below.
    EXPECT_TRUE(seenAt(ship.Owner(), 0.5f * Utils::TileSize));
    ship.UpdateSwapPosition(1);
    EXPECT_FALSE(ClipArea::Around(ship.Owner()));

    // A whirlpool's turn or a shuffle carries a tile over other columns, whose frame reaches higher than its own.
    Tile& carried = Put(2, 1, 4);
    Utils::SetLocalY(carried, 5 * Utils::TileSize);
    carried.UpdateXY(6, 4);
    carried.UpdatePosition(0.25f);
    // The tile must really be above the top cell's centre at this moment, or finding no clip would
    // say nothing.
    ASSERT_GT(carried.Owner().LocalPosition().y, 4 * Utils::TileSize);
    EXPECT_FALSE(ClipArea::Around(carried.Owner()));
}

TEST_F(Tiles, ARecordOfABoardSurvivesADocument)
{
    Tile& tile = Put(2);
    Spawn(tile);
    tile.SetHasRaft(true);
    GameboardSave save;
    // One filled cell among empty ones shows that the record keeps its place, column 3 and row 8,
    // and that the others come back without a value.
    save.TileSaves[3][8] = TileSave::Of(&tile);

    const auto read = FromJson<GameboardSave>(ToJson(save));
    ASSERT_EQ(read.TileSaves.size(), 9u);
    EXPECT_FALSE(read.TileSaves[0][0]);
    EXPECT_TRUE(read.TileSaves[3].at(8).value().HasRaft);
    // This is a list with one entry, the number 0 that Spawn gave the survivor, and not an empty
    // list.
    EXPECT_EQ(read.TileSaves[3][8].value().Survivors, std::vector{0});
}

TEST_F(TileLayers, BoxesOpenAsTheyAreHit)
{
    const auto stages = [this](int type) {
        Tile& tile = Put(type);
        std::string shown;
        // The picture is noted before each hit, so four names mean that the fourth hit breaks the
        // box. A plus sign marks the stages in which the item inside can be seen.
        for (; !tile.IsBroken(); tile.TakeDamage(1))
            shown += tile.Crate->CrateTop->SpriteName() + (tile.Crate->CrateItem->ActiveSelf() ? "+ " : " ");
        return shown;
    };
    EXPECT_EQ(stages(LAYERID_CRATE), "crate_state1 crate_state2 crate_state3_cover+ crate_state4_cover+ ");
    EXPECT_EQ(stages(LAYERID_DEBRIS), "crate_state1 crate_state2_noglow crate_state3_cover+ crate_state4_cover+ ");
    Rules->WinCondition = Utils::WinCondition::EndlessCrates;
    EXPECT_EQ(stages(LAYERID_DEBRIS), "parcel_state1 parcel_state2 parcel_state3_cover+ parcel_state4_cover+ ");
    // The goal of endless crates is still set, so this also shows that ice cubes take precedence
    // over parcels.
    Rules->Penguins = true;
    EXPECT_EQ(stages(LAYERID_DEBRIS),
              "icecube_state1_cover+ icecube_state2_cover+ icecube_state3_cover+ icecube_state4_cover+ ");
}

TEST_F(TileLayers, EveryItemHasItsPictures)
{
    for (const auto contents : EnumValues<TileCrate::Contents>()) {
        // The same name is looked up in two sprite collections, so a new item needs its icon in
        // both; the map uses a name of its own.
        const std::string icon = TileCrate::GetValuableSpriteName(contents);
        EXPECT_TRUE(SpriteCollection("SC_Game").Has(icon) && SpriteCollection("SC_UI").Has(icon)) << icon;
        EXPECT_TRUE(SpriteCollection("SC_Map").Has(TileCrate::GetValuableSpriteNameForMapUnload(contents))) << icon;
    }
}

TEST_F(TileLayers, AVolcanoSmokesWhenFullyGrownAndOneHitFlattensIt)
{
    Tile& tile = Put(LAYERID_VOLCANO);
    TileVolcano& volcano = *tile.VolcanoLayer;
    // Level 6 is one short of full, so the first Grow succeeds and the second has nothing left to
    // do and returns false.
    volcano.SetLevel(6);
    EXPECT_FALSE(volcano.EruptEffect->IsEmitting());
    EXPECT_TRUE(volcano.Grow());
    EXPECT_FALSE(volcano.Grow());
    // The scale is animated, so it is read only after time has passed: 1.2 when full and 0.7 once
    // flattened.
    Animate(0.6f);
    EXPECT_TRUE(tile.IsVolcanoAndReadyToErupt() && volcano.EruptEffect->IsEmitting());
    EXPECT_FLOAT_EQ(volcano.Volcano->LocalScale().y, 1.2f);

    tile.TakeDamage(1);
    Animate(0.6f);
    EXPECT_TRUE(tile.VolcanoUpdatedThisTurn);
    EXPECT_FALSE(volcano.EruptEffect->IsEmitting());
    EXPECT_FLOAT_EQ(volcano.Volcano->LocalScale().y, 0.7f);
}

TEST_F(TileLayers, AWhaleLiftsItsRiderAndSpoutsOnlyWithOne)
{
    // With this rule set, the survivor put on a tile of type 1 ends up riding a whale, whose layer
    // is read below.
    Rules->TrappedSurvivors = true;
    Tile& ridden = Put(1);
    const Person_Game& rider = Spawn(ridden);
    Tile& bare = Put(LAYERID_WHALE, 1, 0);
    // Six hits leave the whale at level 5, so hits and levels do not match one to one.
    for (int hit = 0; hit < 6; ++hit) {
        ridden.TakeDamage(1);
        bare.TakeDamage(1);
    }
    EXPECT_EQ(ridden.WhaleLayer->Level(), 5);
    EXPECT_EQ(rider.Owner().LocalPosition().y, 24);
    EXPECT_TRUE(ridden.WhaleLayer->WaterEffect->IsEmitting());
    EXPECT_FALSE(bare.WhaleLayer->WaterEffect->IsEmitting());
}

TEST_F(TileLayers, AnOrcaWarnsOneTurnAhead)
{
    Rules->Orcas = true;
    GameState::NextOrcaEruption = 1;
    TileWhale& orca = *Put(LAYERID_ORCA).OrcaLayer;
    EXPECT_FALSE(orca.WaterEffect->IsEmitting());
    // The warning starts with this update, while one turn is left; creating the orca with the same
    // countdown did not start it.
    orca.UpdateWhale(true, false);
    EXPECT_TRUE(orca.WaterEffect->IsEmitting());
    EXPECT_FALSE(orca.ReadyToEruptNow());
    // The countdown is shared state that is read when asked for, so the orca is ready without
    // another update.
    GameState::NextOrcaEruption = 0;
    EXPECT_TRUE(orca.ReadyToEruptNow());
    EXPECT_FALSE(orca.WillBeDestroyedThisTurn());
}

TEST_F(TileLayers, ANewTurtleFacesTheMiddle)
{
    // Columns 2 to 7 have their middle at 4.5, so the turtle in column 4 faces right and the one
    // in column 5 faces left.
    board->SetupRectangleBoard(2, 7, 0, 4);
    EXPECT_TRUE(Put(LAYERID_TURTLE, 4, 0).TurtleLayer->MovingRight());
    EXPECT_FALSE(Put(LAYERID_TURTLE, 5, 0).TurtleLayer->MovingRight());
}

TEST_F(TileLayers, FogDriftsAndAReleasedValuableFliesOff)
{
    const auto fog = BuildTileFog(*stage.World, 2);
    const auto valuable = BuildTileValuable(*stage.World);
    valuable->Activate(3);
    valuable->AddToTile(Put(2).Owner());
    // The valuable passes from the tile to the world before it flies, so its final height of 51 is
    // measured there and no longer from the tile.
    valuable->ReleaseFromTile(*stage.World);
    Animate(1.1f);
    EXPECT_FALSE(valuable->ActiveSelf());
    EXPECT_FLOAT_EQ(valuable->Owner().LocalPosition().y, 51);
    const Vec3 cloud = fog->CloudSprite->LocalPosition();
    EXPECT_TRUE(cloud.x > 1 && cloud.x < 2 && cloud.y > 0);
}

} // namespace
} // namespace Testing
