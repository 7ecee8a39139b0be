/*
 * Builds the object manager and the world screen as one scene for each test on the island, with
 * helpers to reach its cells and to regrow it to a chosen stage.
 */
#pragma once

#include "foundation/effects/EffectsLayout.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "support/StageFixture.h"

namespace Island {

/// The island without the interface around it.
class IslandTest : public Testing::OnStage {
protected:
    IslandTest()
    {
        // Cleared before the build, yet GrowTo dereferences it afterwards, so building the scene
        // has to leave a save in place.
        Utils::playerSave = nullptr;
        Scene::BuildWhole([this] {
            BuildObjectManager(stage);
            BuildWorldScreen(stage);
        });
    }

    static WorldScreen& island() { return *Utils::worldScreen; }
    static MapTile& Cell(int x, int y) { return *island().GetMapTile(x, y); }

    static void GrowTo(int stageNumber)
    {
        Utils::playerSave->RescuedSurvivorCount = HomeIslandDefinitions::GetPopulationAdjustment(stageNumber);
        island().SetupMap(false);
    }
};

} // namespace Island
