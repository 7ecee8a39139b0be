#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "island_catalogue/IslandStages.h"
#include "island_catalogue/TileDetail.h"
#include "level/layers/TileCrate.h"
#include "survivors/SurvivorType.h"

#include <array>
#include <optional>

namespace Engine {
class Camera;
}

namespace Common {
struct HomeIslandDefinition;
struct HomeIslandTileDefinition;
} // namespace Common

namespace Island {

class CameraController;
class HotAirBalloon;
class MapTile;
class Person_Map;
class RescueBoat;
class RewardBubble;
class Seagull;
class TraderBoat;
class UnloadEffects;
struct Mission;
struct SurvivorDefinition;
enum class TutorialMessage : int;

/// The home island, Utils::worldScreen: its grid of cells, the boats, people and birds on it, the camera's view of it
/// and the sequences that run there between levels.
class WorldScreen : public Component {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;
    using SurvivorType = SurvivorDefinitions::SurvivorType;
    using Tiles = std::vector<Ref<MapTile>>;
    using People = std::vector<Ref<Person_Map>>;

    ENGINE_NESTED_ENUM(MapState, Idle, Transitioning, UnlockingSpecialDetail, RaisingIsland);

    static constexpr int MAP_SIZE_X = 31;
    static constexpr int MAP_SIZE_Y = 31;
    /// The rows that the camera may see, with the open sea above and below the grid.
    static constexpr int VISUAL_MAP_SIZE_Y = MAP_SIZE_Y + 2 * HomeIslandDefinitions::kSeaRowsBeyondGrid;
    static constexpr float MAP_TILE_SIZE = 60;
    /// A cell above this level is land.
    static constexpr int MAX_WATER_LEVEL = 3;
    /// The level of what lies off the grid.
    static constexpr int kNoLand = -99;

    // Cells that are the same in every stage

    static constexpr Pair kDockCell{16, 15};
    /// Where the path from the dock begins.
    static constexpr Pair kLandingCell{15, 15};
    static constexpr Pair kPrimaryResidenceCell{13, 16};
    static constexpr Pair kDecorationTutorialCell{14, 15};
    static constexpr Pair kFirstVIPBuildingCell{12, 14};
    static constexpr Pair kTraderCell{15, 14};

    WorldScreen() { Utils::worldScreen = this; }

    // State and visibility

    /// With `allowHomeIslandIAPsAfterIdle`, purchases that wait for the island are granted soon after it is idle.
    void ChangeState(MapState newState, bool allowHomeIslandIAPsAfterIdle = false);
    bool IsInIdleState() const { return CurrentState == MapState::Idle; }
    bool IsActive() const { return ActiveSelf(); }
    bool IsActiveAndIdle() const { return IsActive() && IsInIdleState(); }
    bool IsReadyForHomeIslandIAP() const { return IsActiveAndIdle() && !Utils::IsInGame(); }
    /// Hiding the island sends its walkers away.
    void SetActive(bool active);
    void SetTouchInputWaitCounter(float waitTime) { touchInputWaitCounter = waitTime; }
    /// A tap on a cell: what stands there, or a chooser for it. Only while the map is still and free.
    void HandleMapTileTouch(Ref<MapTile> tile);

    // The grid

    /// Builds the player's island, as it is without those still on the boat, or the title screen's.
    void SetupMap(bool useSpecialTitleMap);
    void Reset();

    /// Empty off the grid, and before the first SetupMap.
    Ref<MapTile> GetMapTile(int x, int y) const;
    Ref<MapTile> GetMapTile(Pair cell) const { return GetMapTile(cell.X, cell.Y); }
    /// The cell's level, also of the sea beyond the grid's ends, or kNoLand.
    int GetMapTileType(int x, int y) const;
    Ref<MapTile> GetPrimaryResidenceTile() const { return GetMapTile(kPrimaryResidenceCell); }
    Ref<MapTile> GetMayorsHouseTile() const { return MayorsHouse; }
    Ref<MapTile> GetVIPsMapBuilding(SurvivorType vipType) const;
    Ref<MapTile> GetRandomWalkableMapBuilding() const;
    bool IsSpecialBuildingBuilt(TileDetail specialBuilding) const;

    /// The shortest walk, with both its ends; empty when there is none.
    std::vector<Pair> GetPath(const MapTile& start, const MapTile& end) const;
    /// Surrounds the cells with rings of ever deeper water, beginning at `waterLevel`.
    void UpdateWaterLevels(Tiles tiles, int waterLevel);

    // The camera. A `speed` is in animations per second.

    void CenterMap(bool animate, float speed);
    void CenterMapTight(bool animate, float speed);
    void CenterMapOnWholeIsland();
    void CenterMapOnBoat();
    void ZoomOutToMax();
    void ZoomToFitIsland(float speed);
    void ZoomInToCenterIncludingDock(float speed);
    /// These two tell whether the camera moved.
    bool CenterAndZoomOnDockTile(float duration);
    bool CenterAndZoomOnMapTileDirect(Ref<MapTile> tile, float duration);
    /// Draws back on the way there.
    Routine CenterAndZoomOnMapTile(Ref<MapTile> tile, float duration);
    /// Moves the site on offer into the room between the guide's choice, which covers the screen up to
    /// `coveredUpTo` units above its centre, and the top of the view, at the zoom it was flown to.
    void FrameBuildingSiteAbove(float coveredUpTo);
    void ZoomOutForNewLevel();

    // Coming home

    /// The return from a level. It activates the island, so it is started on something that is active already.
    Routine Show(float delay, bool forceSlow);
    /// Replays a return that the player never saw. False when there is none.
    bool CheckForLateUnload();
    /// Unloads what is still on the boat, and ends with one follow-up or with the menu.
    Routine UnloadSurvivors();
    /// Raises the island to the stage of all who have been rescued.
    void UpgradeMap();
    /// Offers the first empty site, or goes on with the unloading.
    void ShowBuildingOptions();

    // Building

    void BuildSpecialBuilding(TileDetail newBuilding, const std::vector<TileDetail>& allbuildingOptions);
    /// Starts its own routine.
    void ReplaceDetail(Ref<MapTile> replaceTile, TileDetail newDetail, bool showTutorial, bool showConfetti);
    /// Puts a bubble over each building whose VIP is complete and whose reward has not been taken.
    void CheckForCompletedVIPBuildings(SurvivorType ignoreSurvivor = SurvivorType::Normal);
    void CheckForCompletedVIPBuilding(SurvivorType vip);

    // Prompts

    Routine ShowDecorationTutorial();
    Routine ShowVIPBuildingBuiltTutorial();
    /// The tutorial's next button, on the island.
    void CloseTutorialScreen();
    Routine ShowTraderOffer();
    void ShowTraderOfferAfterDialogClose();
    void ShowMaxLivesSpecialOffer(bool skipTutorialMesssage, bool showFastVersion);

    // People

    void RefreshLoiteringSurvivors();
    void AddExistingLoiterPerson(Person_Map& pm);
    void DeactivateLoiterPerson(Ref<Person_Map> pm);
    /// Takes a figure that is going back to its pool out of the lists.
    void ForgetPerson(const Person_Map& pm);
    void SendSurvivorWalking();
    void StartSurvivorChat();
    /// The giver carries `bubble` over its head.
    Ref<Person_Map> AddMissionGiver(const Mission& mission, NodeArg bubble, bool walk);
    /// `m` may be null.
    void RemoveMissionGiver(Ref<Person_Map> missionGiver, bool walkHome, const Mission* m);
    /// The last mission bubble has gone, say with its time run out while the game was away: a guide that is
    /// introducing missions lets the island go.
    void OnLastMissionBubbleGone();

    // For the tester menu

    void TestIslandUpgrade();
    void TestDecorationUnlock();
    void TestEventItemsUnload(int items);
    void TestUnload(int survivorCount, bool vip);

    Ref<Camera> gameCamera;
    Ref<CameraController> cameraController;
    /// The parent of the cells, and that of the people.
    Ref<Node> IslandParent;
    Ref<Node> DetailParent;
    std::vector<Ref<Seagull>> Seagulls;
    Ref<RescueBoat> Boat;
    Ref<Island::TraderBoat> TraderBoat;
    Ref<Island::HotAirBalloon> HotAirBalloon;
    Ref<Island::UnloadEffects> UnloadEffects;

    MapState CurrentState = MapState::Idle;
    /// 2 once the player has tapped to hurry the boat.
    float animationSpeedModifier = 1;
    /// Seconds for which the map takes no touch.
    float touchInputWaitCounter = 0;
    bool penguinLodgeOnIsland = false;

    /// The site whose options are on offer.
    Ref<MapTile> CurrentBuildingSite;
    Ref<MapTile> DockNew;
    Ref<MapTile> MayorsHouse;

    /// The cells by role, in the order of the stage's layout.
    Tiles allRaisedLandTiles;
    Tiles allSpecialBuildings;
    Tiles AllBasicBuildings;
    Tiles allLoiterTiles;

    People walkingPeople;
    People loiteringPeople;
    /// The two in front of each building. The pair that chatted last comes first.
    std::vector<std::array<Ref<Person_Map>, 2>> chattingPeople;
    std::vector<Ref<RewardBubble>> allRewardBubbles;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HandleTestKeys();
    void UpdateIslandLife();
    void HurryBoatOnTap();
    Routine ResumePurchasesSoon();

    void CreateCells();
    void ApplyStage(const HomeIslandDefinition& stage, bool isSetup);
    float UpgradeTile(MapTile& tile, const HomeIslandTileDefinition& hitd, bool isSetup, float animationDelay);
    void SetDock(MapTile& tile);
    void ClearTileLists();
    void UpdateIslandMinMax();
    void UpdateMapCorners();
    void UpdateAnimateTiles(float counter);
    void UpdateChangedDetails();
    void UpdateRaise();

    void HandleTouchInput();
    Ref<Node> GetTouchedMapObject() const;
    void HandleTutorialTap(Node& target);

    Rect IslandBox() const;
    Vec2 DockPosition() const;
    float ZoomThatFitsIsland(float buffer, float maxZoom) const;
    void CenterMap(bool animate, float speed, float buffer, float maxZoom);

    Routine ReturnWithCargo(float delay);
    Routine ReturnEmpty(float delay);
    Wait HurriedSeconds(float seconds) const { return Seconds(seconds / animationSpeedModifier); }
    bool IsHurried() const { return animationSpeedModifier > 1; }
    Routine RaiseOnReturn();
    void MoveBoatOffshore();
    void RememberCargo();
    bool CountCargo();

    Routine UnloadPeople(bool skipOffersAndPopups);
    Routine UnloadValuables(bool skipOffersAndPopups);
    Ref<Person_Map> SendAshore(const SurvivorDefinition& survivor, float speed);
    Routine FollowUpUnloading(std::optional<SurvivorDefinition> vip, bool skipOffersAndPopups);
    Routine FinishUnloading();
    float BoatXOffsetFromDock() const;

    void ChangeDetail(MapTile& tile, TileDetail newDetail);
    Routine FinishReplacing(bool showTutorial, bool showConfetti);
    /// All of them when `onlyOver` is null.
    void RemoveRewardBubbles(const MapTile* onlyOver);
    void AddRewardBubble(MapTile& tile, bool animate);
    Routine AddRewardBubbleDelayed(Ref<MapTile> t, float delay);

    Routine IntroduceTrader(TutorialMessage message);
    Routine PointOutCell(Pair cell, TutorialMessage message);
    Routine BringOffer(float secondsBefore, float secondsUnderway, void (*showSheet)());
    void SailTraderIn();

    void AddLoiterPersonToTile(const MapTile& tile);
    Ref<Person_Map> AddLoiterPerson(const SurvivorDefinition& def, Vec2 start, Vec2 end);
    Routine AddLoiterPersonExitingBuilding(Ref<MapTile> tile, float delay);
    void RemoveLoiteringSurvivorsFromTile(const MapTile& tile);
    void UpdateIsPenguinLodgeOnIsland();
    Routine SendSurvivorWalkingDelay(float delay);
    void SendSurvivorWalkingToMissionLocation(Person_Map& pm, const MapTile& end, Vec3 location);
    void SendSurvivorWalkingHome(Person_Map& pm, const MapTile& start);
    Ref<MapTile> GetRandomDoorstep(Ref<MapTile> except = {}) const;
    float NextWalkerDepth();
    void AddWalker(Person_Map& pm);
    void UpdateWalkers();
    static void DeactivateAll(People people);
    void StartPairChat();
    void StartThought();
    void StartSeagulls();
    void StartSeagull(Seagull& gull, bool randomDelay);
    void Seagulls_FinishedAnimation(Seagull& gull) { StartSeagull(gull, true); }

    /// Empty but in the rows beyond the grid's north and south ends.
    Ref<MapTile> GetSeaBeyondGrid(int x, int y) const;

    /// By column, then by row from the south.
    std::array<std::array<Ref<MapTile>, MAP_SIZE_Y>, MAP_SIZE_X> Map;
    /// Cells of water only, that carry the sea's bands on past the grid's ends: by column, then by row from the
    /// southernmost, with the rows beyond the north end after those beyond the south end.
    std::array<std::array<Ref<MapTile>, VISUAL_MAP_SIZE_Y - MAP_SIZE_Y>, MAP_SIZE_X> seaBeyondGrid;
    bool isAlreadySetup = false;
    /// Around the centres of the land's cells. It only grows until the next Reset.
    std::optional<Rect> raisedIslandBox;
    Tiles animateTiles_Raising;
    Tiles animateTiles_Details;
    /// How far the land has risen, from 0 to 1.
    float animateCounter1 = 0;
    /// The stage to which the island last rose.
    int currentStageNumber = 0;

    /// What the boat carried when the return began; the event's bar may empty the queue before it is unloaded.
    std::vector<TileCrate::Contents> cargo;
    /// The decorations of every milestone that this return's valuables have passed.
    std::vector<TileDetail> earnedDecorations;
    bool valuableLevelUp = false;
    bool allowMissionTutorial = false;

    bool updateWalkingAnimation = false;
    float wanderingSurvivorWait = 1;
    float chattingSurvivorWait = 1;
    Ref<MapTile> lastWanderingSurvivorStart;
    int wanderingSurvivorOffsetCounter = 0;

    /// What lay under the last press.
    Ref<Node> MouseClickObject;
};

struct Stage;

Ref<WorldScreen> BuildWorldScreen(const Stage& stage);

} // namespace Island
