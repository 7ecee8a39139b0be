/*
 * Runs the building side of the island: raising a new stage, offering an empty site, placing or
 * replacing a building, and marking homes whose VIP reward is waiting. UpgradeMap prepares the
 * tiles and enters RaisingIsland; UpdateRaise then advances the animation each frame and hands
 * over to ShowBuildingOptions, which stores the site that BuildSpecialBuilding later fills.
 * ReplaceDetail is a separate path that ends in FinishReplacing. When there is no layout or no
 * site to fill, the sequence goes straight to unloading the survivors.
 */
#include "foundation/effects/ObjectManager.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/screen/Filming.h"
#include "island/screen/Neighbours.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/IslandStages.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SaveUtils.h"
#include "services/AchievementDefinitions.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"
#include "survivors/VIPQueries.h"
#include "survivors/collection/RewardBubble.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;
using SurvivorDefinitions::SurvivorType;
using Utils::gameUI;
using Utils::playerSave;

/// Raises a second.
constexpr float kRaiseRate = 0.66f;
constexpr float kCameraFlightSeconds = 2;
/// The new building has landed by then.
constexpr float kSecondsBeforeResidents = 0.8f;
constexpr float kSecondsBeforeRewardBubble = 1.8f;

bool IsEmptySite(const Ref<MapTile>& tile)
{
    // A site without listed options is logged and passed over, so the search goes on to the next
    // one. A site accepted here is sure to have an entry for its coordinates in BuildSiteOptions.
    if (tile->TileDetail() != TileDetail::None)
        return false;
    const bool hasOptions = BuildSiteOptions().contains(tile->GetCoords());
    if (!hasOptions)
        Utils::Log("Nothing can be built on the site at " + tile->GetCoords());
    return hasOptions;
}

bool VIPsStandOutside(TileDetail building)
{
    const SurvivorType* vip = LinkedVIPType().Find(building);
    return vip && Utils::HasHalfVIPVariations(*vip);
}

bool ChangesResidents(const MapTile& tile, TileDetail newDetail)
{
    // Either side of the change counts: a special building whose VIP stands outside may be going
    // or coming, and so may the penguin lodge on a basic one.
    if (tile.TileType == TileType::SpecialBuilding)
        return VIPsStandOutside(tile.TileDetail()) || VIPsStandOutside(newDetail);
    return tile.TileType == TileType::BasicBuilding &&
           (tile.TileDetail() == TileDetail::PenguinLodge || newDetail == TileDetail::PenguinLodge);
}

/// The VIP who lives here, if all its variations are rescued and the reward for that has not been taken.
std::optional<SurvivorType> VIPWithRewardWaiting(const MapTile& tile)
{
    const SurvivorType* vip = LinkedVIPType().Find(tile.TileDetail());
    const auto* rewards = LinkedVIPReward().Find(tile.TileDetail());
    // The first reward stands for the whole set: once it is available, the reward counts as taken.
    if (vip && rewards && !playerSave->IsIslandTileDetailAvailable(rewards->front()) &&
        Utils::HasAllVIPVariations(*vip))
        return *vip;
    return std::nullopt;
}

void Place(MapTile& tile, TileDetail detail)
{
    // The save and the tile change together, so that a later setup finds the building shown now.
    playerSave->SetTileDetailAndUnlock(tile.GetCoords(), detail);
    tile.UpdateTileDetail(detail);
}

} // namespace

void WorldScreen::UpgradeMap()
{
    const auto stage = GetIslandDefinition(GetStageNumber());
    if (!stage) {
        Utils::Log(fmt::format("The island has no layout for stage {}", GetStageNumber()));
        StartRoutine(UnloadSurvivors());
        return;
    }
    // ApplyStage appends to these lists, so tiles from the previous stage would otherwise be
    // listed twice. The dock and the island's box are kept.
    ClearTileLists();
    ApplyStage(*stage, false);
    UpdateMapCorners();
    // Puts the rising land at its starting height before the first frame of the raise.
    UpdateAnimateTiles(0);
    if (!IsFilming())
        CenterMap(true, 1);
    ChangeState(MapState::RaisingIsland);
}

void WorldScreen::UpdateRaise()
{
    // At 0.66 a second the raise takes about one and a half seconds. The cap makes the last step
    // land exactly on 1, and leaving the state there keeps the options from being shown again on
    // the next frame.
    animateCounter1 = std::min(1.0f, animateCounter1 + Time::Delta() * kRaiseRate);
    UpdateAnimateTiles(animateCounter1);
    if (animateCounter1 >= 1) {
        ChangeState(MapState::Transitioning);
        ShowBuildingOptions();
    }
}

void WorldScreen::ShowBuildingOptions()
{
    const auto site = std::ranges::find_if(allSpecialBuildings, IsEmptySite);
    if (site == allSpecialBuildings.end()) {
        StartRoutine(UnloadSurvivors());
        return;
    }
    CurrentBuildingSite = *site;
    const std::string coords = CurrentBuildingSite->GetCoords();
    // The lookup cannot miss, because IsEmptySite let the site through only if its coordinates
    // have options.
    if (BuildSiteOptions().at(coords).Option1 == TileDetail::MayorHouseA) {
        AchievementDefinitions::UpdateMayorAchievement();
        Neighbours::ShowTutorial(TutorialMessage::HomeIslandMayor1, coords);
    } else if (Utils::TestMode && Utils::TestMode_ForceTextOff) {
        Neighbours::ShowTutorial(TutorialMessage::HomeIslandBuildOption_Simplified, coords);
    } else {
        Neighbours::ShowTutorial(TutorialMessage::HomeIslandBuildOption, coords);
    }
    StartRoutine(CenterAndZoomOnMapTile(CurrentBuildingSite, kCameraFlightSeconds));
}

void WorldScreen::BuildSpecialBuilding(TileDetail newBuilding, const std::vector<TileDetail>& allbuildingOptions)
{
    const Ref<MapTile> site = CurrentBuildingSite;
    if (site && newBuilding != TileDetail::None && site->TileType == TileType::SpecialBuilding) {
        // Every option offered becomes available, not just the chosen one, so the others can be
        // used later.
        for (const TileDetail option : allbuildingOptions)
            playerSave->MakeIslandTileDetailAvailable(option);
        Place(*site, newBuilding);
        StartRoutine(CenterAndZoomOnMapTile(site, kCameraFlightSeconds));
        if (site->IsLoiterTile()) {
            // A site may already be in the list from an earlier UpgradeTile, and a second entry
            // would count it twice.
            if (std::ranges::count(allLoiterTiles, site) == 0)
                allLoiterTiles.push_back(site);
            StartRoutine(AddLoiterPersonExitingBuilding(site, kSecondsBeforeResidents));
        }
        if (IsMayorBuilding(newBuilding))
            MayorsHouse = site;
        gameUI->StartRoutine(SaveUtils::SaveWithDelay("Building built on home island", 1));
    }
    // These two run even when nothing was built, so the survivors still leave the boat and the
    // guide still moves on.
    StartRoutine(UnloadSurvivors());
    Neighbours::AdvanceTutorial();
}

void WorldScreen::ReplaceDetail(Ref<MapTile> replaceTile, TileDetail newDetail, bool showTutorial, bool showConfetti)
{
    gameUI->HideNavBar();
    if (!showTutorial)
        gameUI->ShowMenuUI(false, false, 1.5f);
    if (replaceTile)
        ChangeDetail(*replaceTile, newDetail);
    else
        Utils::Log(fmt::format("The island has no place for {}", newDetail));
    // Runs even without a tile, because FinishReplacing is what shows the next message or returns
    // the screen to Idle.
    StartRoutine(FinishReplacing(showTutorial, showConfetti));
}

void WorldScreen::ChangeDetail(MapTile& tile, TileDetail newDetail)
{
    RemoveRewardBubbles(&tile);
    // Must be asked before Place, which overwrites the old detail that the answer depends on.
    const bool changesResidents = ChangesResidents(tile, newDetail);
    Place(tile, newDetail);
    CenterAndZoomOnMapTileDirect(tile, 1);
    if (changesResidents) {
        UpdateIsPenguinLodgeOnIsland();
        // The old residents go before the new ones are added, so the two groups do not share the
        // spot.
        RemoveLoiteringSurvivorsFromTile(tile);
        StartRoutine(AddLoiterPersonExitingBuilding(tile, kSecondsBeforeResidents));
    }
}

Routine WorldScreen::FinishReplacing(bool showTutorial, bool showConfetti)
{
    co_await Seconds(0.5f);
    // The new building is celebrated on the island: the menu's bars, back before the last of it has fallen, come
    // back in front of it.
    if (showConfetti)
        gameUI->ShowConfettiBurst(Game_UI::ConfettiLayer::OverLetterBoxUnderBars);
    gameUI->StartRoutine(SaveUtils::SaveWithDelay("Building was replaced", showConfetti ? 2.6f : 0.5f));
    co_await Seconds(1);
    if (showTutorial)
        Neighbours::ShowTutorial(TutorialMessage::HomeIslandDecorations3);
    else
        ChangeState(MapState::Idle, true);
    CheckForCompletedVIPBuildings();
}

void WorldScreen::CheckForCompletedVIPBuildings(SurvivorType ignoreSurvivor)
{
    // All bubbles are dropped and rebuilt from the current tiles, so calling this again does not
    // stack a second bubble over a building.
    RemoveRewardBubbles(nullptr);
    for (const Ref<MapTile>& tile : allSpecialBuildings) {
        const auto vip = VIPWithRewardWaiting(*tile);
        if (vip && vip != ignoreSurvivor)
            AddRewardBubble(*tile, false);
    }
}

void WorldScreen::CheckForCompletedVIPBuilding(SurvivorType vip)
{
    for (const Ref<MapTile>& tile : allSpecialBuildings) {
        // A tile with no reward waiting gives an empty optional, which equals no VIP, so it is
        // skipped. The bubble follows after 1.8 seconds, just before the two seconds given to the
        // camera are over.
        if (VIPWithRewardWaiting(*tile) == vip) {
            StartRoutine(CenterAndZoomOnMapTile(tile, kCameraFlightSeconds));
            StartRoutine(AddRewardBubbleDelayed(tile, kSecondsBeforeRewardBubble));
        }
    }
}

Routine WorldScreen::AddRewardBubbleDelayed(Ref<MapTile> t, float delay)
{
    co_await Seconds(delay);
    AddRewardBubble(*t, true);
}

void WorldScreen::AddRewardBubble(MapTile& tile, bool animate)
{
    allRewardBubbles.emplace_back(Utils::objectManager->GetRewardBubble())->Activate(tile, animate);
}

void WorldScreen::RemoveRewardBubbles(const MapTile* onlyOver)
{
    // A null argument removes every bubble. The predicate also deactivates what it removes, which
    // works because erase_if calls it once for each element.
    std::erase_if(allRewardBubbles, [onlyOver](const Ref<RewardBubble>& bubble) {
        const bool goes = !onlyOver || bubble->LinkedMapTile == onlyOver;
        if (goes)
            bubble->Deactivate();
        return goes;
    });
}

} // namespace Island
