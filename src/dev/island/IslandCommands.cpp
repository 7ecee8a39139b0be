/*
 * Drives the island screen from scripted commands: it taps things on it, stages a save or a
 * boatload, and answers questions in text. Commands that touch the screen first get it from one
 * helper that waits for it to load, and a command that cannot go on throws Failure. Targets are
 * turned from world positions into pixels by the island's camera just before the tap, so any
 * camera movement has to come first. The staging commands edit the shared save in place and then
 * write it out.
 */
#include "dev/island/IslandCommands.h"

#include "dev/Intro.h"
#include "dev/Player.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/display/DeviceDisplay.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "island/actors/UnloadEffects.h"
#include "island/balloon/HotAirBalloon.h"
#include "island/people/Person_Map.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/IslandStages.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/missions/MissionBubble.h"
#include "survivors/missions/MissionScreen.h"

namespace Dev {

using namespace Island;

namespace {

using namespace HomeIslandDefinitions;

/// Past the first tutorials, and before events and the rating prompt.
constexpr int kSettledLevel = 5;
// Used both as the delay given to the island's Show and as the base of the wait in SailHome, so
// that the two stay in step.
constexpr float kReturnDelay = 0.75f;

WorldScreen& LoadedIsland()
{
    // The pointer is tested first because the screen may not exist yet. The tile at 0,0 stands for
    // a grid that has been built.
    if (!Player::WaitUntil([] { return Utils::worldScreen && Utils::worldScreen->GetMapTile(0, 0); }))
        throw Failure("there is no island");
    return *Utils::worldScreen;
}

/// What the raises up to that stage leave in the save, with the first option taken at every site.
void RecordRaises(PlayerSave& save, int stage)
{
    const auto layout = GetIslandDefinition(stage);
    if (!layout)
        throw Failure("there is no such stage");
    for (const HomeIslandTileDefinition& cell : layout->IslandTiles) {
        // A special building with a build site takes that site's first option. Any other cell, or
        // a special building without a site, keeps its own detail, and None writes nothing to the
        // save.
        const auto* site = cell.TileType == TileType::SpecialBuilding ? GetBuildSiteOptions(cell.GetCoords()) : nullptr;
        if (const TileDetail item = site ? site->Option1 : cell.TileDetail; item != TileDetail::None)
            save.SetTileDetailAndUnlock(cell.GetCoords(), item);
    }
}

SurvivorDefinition LookOf(const std::string& kind)
{
    // Tested before the enum is parsed, so this word always gives the home island's look.
    if (kind == "Penguin")
        return SurvivorDefinitions::GetSurvivorDefinitionForPenguinOnHomeIsland();
    if (const auto type = ParseEnum<SurvivorDefinitions::SurvivorType>(kind))
        return SurvivorDefinitions::GetSurvivorDefinition(*type);
    throw Failure("there is no such kind of survivor");
}

} // namespace

void TapCell(Pair cell)
{
    const WorldScreen& island = LoadedIsland();
    const Ref<MapTile> tile = island.GetMapTile(cell);
    if (!tile)
        throw Failure("the cell is off the grid");

    std::array<Vec2, 2> view{};
    // The exchange stores the current area and returns the one from the poll before, so two polls
    // in a row must agree. With left edges of 0, 4 and 4, the third poll is the first to pass. The
    // touch counter is tested last so that the area is stored on every poll.
    Player::WaitUntil([&] {
        const Rect area = island.gameCamera->VisibleArea();
        return std::exchange(view, {area.Min, area.Max}) == std::array{area.Min, area.Max} &&
               island.touchInputWaitCounter <= 0;
    });
    // A special building's roof reaches over the lower half of the cell behind it.
    const Vec2 pixel = island.gameCamera->WorldToScreen(tile->Owner().World().Apply(Vec2(0, 10)));
    if (!island.IsActive() || !Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(pixel))
        throw Failure("the cell is off the screen");
    Player::Tap(pixel);
}

void TapMissionBubble(int missionIndex)
{
    const WorldScreen& island = LoadedIsland();
    const auto& missions = Utils::playerSave->ActiveMissions;
    if (missions.empty())
        throw Failure("the island has no mission bubble");
    // With 3 missions, 0 to 2 pass, while -1 and 3 throw.
    if (missionIndex < 0 || missionIndex >= std::ssize(missions))
        throw Failure(fmt::format("there is no mission {}: the island has {}", missionIndex, missions.size()));
    const auto mission = missions[missionIndex];
    // Bubbles are matched by their mission, as the index counts active missions and not bubbles.
    for (const Ref<MissionBubble>& bubble : Utils::gameUI->MissionScreen->AllMissionBubbles) {
        if (bubble->CurrentMission != mission)
            continue;
        Player::WaitUntil([&] { return !bubble->LinkedPerson->IsWalking() && island.touchInputWaitCounter <= 0; });
        return Player::Tap(island.gameCamera->WorldToScreen(bubble->IconSprite->Owner().WorldPosition()));
    }
    throw Failure("the mission has no bubble");
}

void TapBalloon()
{
    const WorldScreen& island = LoadedIsland();
    if (!island.HotAirBalloon->IsActive())
        throw Failure("the balloon is away");
    Player::Tap(island.gameCamera->WorldToScreen(island.HotAirBalloon->BalloonParent->WorldPosition()));
}

void TapTrader()
{
    WorldScreen& island = LoadedIsland();
    if (!island.TraderBoat->Owner().ActiveInHierarchy())
        throw Failure("the trader is away");
    // The dock may have been scrolled out of view.
    island.ZoomInToCenterIncludingDock(1);
    // The boat's pixel is worked out after this wait, because the zoom changes where the boat
    // appears.
    Player::Wait(1.5f);
    Player::Tap(island.gameCamera->WorldToScreen(island.TraderBoat->BoatSprite->Owner().WorldPosition()));
}

void SettleOnIsland(int stage)
{
    SkipIntro();
    WorldScreen& island = LoadedIsland();
    PlayerSave& save = *Utils::playerSave;
    // Comes before the other edits, so an unknown stage throws with the count, level and flags
    // unchanged.
    RecordRaises(save, stage);
    save.RescuedSurvivorCount = GetPopulationAdjustment(stage);
    save.LevelProgress[PlayerSave::kCoreLevelGroup] = kSettledLevel;
    save.SeenHomeIsland = save.SeenHomeIslandVIPBuildingBuilt = true;
    SaveUtils::Save("Settled on the island");
    // The save was edited in place, so its listeners are told here, once all the values are set.
    Utils::SaveFileLoaded.Raise();
    Utils::gameUI->ShowMenuUI();
    island.ZoomInToCenterIncludingDock(1);
    Player::Wait(1);
}

void BoardBoat(int count, const std::string& kind)
{
    // Emptied first so that the new people replace the old. A count of 0 leaves the queue empty
    // and never checks the kind.
    Utils::playerSave->SurvivorAndVIPUnloadQueue.clear();
    for (int i = 0; i < count; ++i)
        Utils::AddRescuedSurvivor(LookOf(kind), false);
    SaveUtils::Save("Boarded the boat");
}

void SailHome()
{
    Utils::gameUI->HideNavBar();
    Utils::gameUI->StartRoutine(LoadedIsland().Show(kReturnDelay, false));
    // The routine runs on the interface while this waits 0.85 in all, just past the delay.
    Player::Wait(kReturnDelay + 0.1f);
}

std::string DescribeIsland(const std::string& question)
{
    const WorldScreen& island = LoadedIsland();
    const Vec3 camera = island.gameCamera->Owner().WorldPosition();
    const std::map<std::string, std::string> answers = {
        {"state", EnumName(island.CurrentState)},
        {"land", std::to_string(island.allRaisedLandTiles.size())},
        {"walkers", std::to_string(island.walkingPeople.size())},
        {"heap", std::to_string(std::ranges::count_if(island.UnloadEffects->Valuables, &Sprite::IsActiveAndEnabled))},
        {"x", fmt::format("{:.0f}", camera.x)},
        {"y", fmt::format("{:.0f}", camera.y)},
        {"zoom", fmt::format("{:.2f}", Utils::Device->CurrentZoomModifer())},
    };
    if (const auto answer = answers.find(question); answer != answers.end())
        return answer->second;
    for (const Ref<MapTile>& tile : island.allRaisedLandTiles) {
        if (tile->GetCoords() == question)
            return EnumName(tile->TileDetail());
    }
    // Only raised cells were searched, so any other question with a comma, even one off the grid,
    // is answered as water.
    if (question.find(',') == std::string::npos)
        throw Failure("the island has no such value");
    return "water";
}

} // namespace Dev
