/*
 * Checks how one map cell combines the island layout with the player's saved item, and which
 * sprites it then shows. Apply feeds the cell a layout entry as an upgrade, and Shown reads back
 * the names of the sprites that are switched on. The cell and the save share the key "1,1", so a
 * test that sets a choice must do so before it applies the layout.
 */
#include "engine/render/Sprite.h"
#include "island/IslandTest.h"
#include "island_catalogue/IslandStages.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;
using enum HomeIslandDefinitions::TileDetail;
using Names = std::multiset<std::string>;

/// Works on a cell far out at sea.
class MapTileTest : public IslandTest {
protected:
    MapTileTest() { GrowTo(0); }

    static MapTile& cell() { return Cell(1, 1); }

    static float Apply(TileType type, TileDetail item, bool isSetup, PathType path = PathType::None)
    {
        // UpgradeTile reports through these flags; the detail sprites are refreshed only when the
        // item changed, and then their delay is returned in place of the land's.
        bool landChanged = false;
        bool detailChanged = false;
        const float delay = cell().UpgradeTile({{1, 1}, 4, path, type, item}, isSetup, landChanged, detailChanged, 0);
        return detailChanged ? cell().UpdateDetailSprites(delay) : delay;
    }

    static Names Shown(std::string_view prefix)
    {
        // A multiset keeps repeated names, so three trees with the same sprite still count as
        // three.
        Names names;
        for (const Ref<Sprite>& sprite : cell().Owner().GetAllInChildren<Sprite>()) {
            if (sprite->ActiveSelf() && sprite->SpriteName().starts_with(prefix))
                names.insert(sprite->SpriteName());
        }
        return names;
    }
};

TEST_F(MapTileTest, MergesTheLayoutWithThePlayersChoice)
{
    const struct {
        const char* What;
        TileType Type;
        TileDetail InLayout, Saved;
        bool IsSetup;
        TileDetail Expected;
    } cases[] = {
        {"the choice holds at start-up", TileType::Decoration, Tree1, Tree2, true, Tree2},
        {"unless it cannot stand there", TileType::Decoration, Tree1, Pizza, true, Tree1},
        {"a raise places its own item", TileType::Decoration, Tree1, Tree2, false, Tree1},
        {"a replayed raise keeps the building", TileType::SpecialBuilding, None, Pizza, false, Pizza},
        {"a new site clears the tree", TileType::SpecialBuilding, None, Tree2, false, None},
    };
    for (const auto& c : cases) {
        cell().Reset();
        Utils::playerSave->SetTileDetailAndUnlock("1,1", c.Saved);
        Apply(c.Type, c.InLayout, c.IsSetup);
        EXPECT_EQ(cell().TileDetail(), c.Expected) << c.What;
        // Start-up leaves the save alone even when the saved item cannot be shown: Pizza stays
        // saved while Tree1 stands. A raise writes its result back, so Tree2 is overwritten by
        // Tree1, or by None on a new site.
        EXPECT_EQ(Utils::playerSave->GetTileDetailAtCoords("1,1"), c.IsSetup ? c.Saved : c.Expected) << c.What;
    }
}

TEST_F(MapTileTest, ALaterRaiseReplacesAChoiceOnlyToIntroduceAnItem)
{
    Utils::playerSave->SetTileDetailAndUnlock("1,1", Tree2);
    Apply(TileType::Decoration, Tree1, true);
    // The layout offers the Tree1 it already had at setup, so nothing changes, the delay is 0 and
    // the player's Tree2 stays. TreeApple below is new here, so it replaces the choice and becomes
    // unlocked.
    EXPECT_EQ(Apply(TileType::Decoration, Tree1, false), 0);
    EXPECT_EQ(cell().TileDetail(), Tree2);

    EXPECT_GT(Apply(TileType::Decoration, TreeApple, false), 0);
    EXPECT_EQ(cell().TileDetail(), TreeApple);
    EXPECT_TRUE(Utils::playerSave->IsIslandTileDetailUnlocked(TreeApple));
}

TEST_F(MapTileTest, APathHasTreesOnlyWithAnItem)
{
    Apply(TileType::Path, None, true, PathType::EW);
    EXPECT_EQ(Shown("TileDetail").size(), 0);
    EXPECT_EQ(Shown("Grass").size(), 1);
    cell().UpdateTileDetail(Tree1);
    EXPECT_EQ(Shown("TileDetail").size(), 3);
}

TEST_F(MapTileTest, CornersFollowTheNeighbours)
{
    cell().LandID = 4;
    cell().UpdateCorners({3, 3, 4, 4, 4, 4, 3, 3});
    // The eight numbers are the neighbours' levels, compared with the cell's own LandID; each of
    // the four corners gets its own piece.
    EXPECT_EQ(Shown("Island"), (Names{"Island1_TL11", "Island1_TR04", "Island1_BR01", "Island1_BL10"}));

    cell().Reset();
    cell().LandID = 2;
    cell().UpdateCorners({1, 1, 1, 2, 2, 2, 2, 1});
    // Five names for four corners: the top left shows a Water1 piece as well as its Water2 piece.
    EXPECT_EQ(Shown("Water"), (Names{"Water2_TL11", "Water1_TL00", "Water2_TR01", "Water2_BR00", "Water2_BL00"}));
}

TEST_F(MapTileTest, ADropInLandsEvenWhenTheIslandIsHiddenMeanwhile)
{
    Apply(TileType::SpecialBuilding, Pizza, false);
    const Ref<Sprite> building = cell().Owner().Find("Detail_1")->Get<Sprite>();
    EXPECT_EQ(building->SpriteName(), "TileDetail_Pizza");
    EXPECT_EQ(building->GetColor(), Color::Black().WithAlpha(0));
    // The building is still fully transparent here. If hiding the island stopped the drop for
    // good, it would stay invisible, so its final colour, place and scale must be reached
    // regardless.
    island().SetActive(false);
    Testing::StepSeconds(1);
    EXPECT_EQ(building->GetColor(), Color::Black());
    EXPECT_EQ(building->Owner().LocalPosition().y, -17);
    EXPECT_EQ(building->Owner().LocalScale(), Vec3(1));
}

} // namespace
} // namespace Island
