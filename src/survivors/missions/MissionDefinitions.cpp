/*
 * Chooses the type of the next mission and builds it. CreateNewMission asks
 * GetNextAllowedMissionType, which looks up the coming level, has GetCandidateTypes weigh it
 * against the history and draws one of the results at random. The history in the player's save
 * steers this twice: its length leads through the fixed first missions, and its order rules out
 * the latest types. Each new mission is written back to it, which shapes the following choice.
 */
#include "survivors/missions/MissionDefinitions.h"

#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island::MissionDefinitions {
namespace {

using enum MissionType;
using Power = Utils::SpecialPowerType;

// clang-format off
/// In the order in which they are fallen back on.
constexpr Kind kKinds[] = {
    {CreateRafts,        &GameState::Mission_RaftsCreated,        "icon_mission_rafts",         "Mission/CreateRafts",        30, 0,   Power::Dynamite},
    {CreateShelters,     &GameState::Mission_SheltersCreated,     "icon_mission_shelters",      "Mission/CreateShelters",     20, 0,   Power::Magnet},
    {CreateMountains,    &GameState::Mission_MountainsCreated,    "icon_mission_mountains",     "Mission/CreateMaxHeight",    10, 250, Power::None},
    {RescueSurvivors,    &GameState::Mission_SurvivorsRescued,    "icon_mission_survivors",     "Mission/RescueSurvivors",    40, 0,   Power::Shuffle},
    {CompleteLevels,     &GameState::Mission_LevelsCompleted,     "icon_mission_levels",        "Mission/CompleteLevels",     10, 300, Power::None},
    {BreakDiamondCrates, &GameState::Mission_DiamondCratesBroken, "icon_mission_diamondcrates", "Mission/BreakDiamondCrates", 5,  200, Power::None},
    {RecoverValuables,   &GameState::Mission_ValuablesRecovered,  "icon_mission_valuables",     "Mission/RecoverValuables",   15, 0,   Power::Rocket},
};
// clang-format on

constexpr MissionType kFirstMissions[] = {CreateShelters, CompleteLevels, CreateRafts};
/// The very first mission is a lighter one.
constexpr int kFirstShelters = 15;
// Replaces the Magnet that a shelter mission gives otherwise.
constexpr Power kFirstReward = Power::Dynamite;
/// So many of the latest types are not given again.
constexpr std::size_t kRecentCount = 3;
/// With no more levels than this to go, the next one says little about what will be played.
constexpr int kLevelsNearCap = 10;

std::vector<MissionType> TypesThatSuit(const LevelDefinition* level)
{
    // With no level to go by, the types that depend on special contents, valuables and diamond
    // crates, are left out.
    if (!level)
        return {CreateRafts, CreateShelters, CreateMountains, RescueSurvivors, CompleteLevels};

    const bool hasValuables = level->WinCondition == Utils::WinCondition::CollectClues;
    // A level with valuables swaps rescues and diamond crates for recovering them. One that is no
    // iceberg, with shelter turns but no land turns, allows shelters, mountains, valuables and
    // levels. CompleteLevels always fits, so the list is never empty.
    const std::pair<MissionType, bool> fits[] = {
        {CreateRafts, level->Land_Turns > 0},
        {CreateShelters, level->Shelter_Turns > 0},
        {CreateMountains, !level->IsIcebergLevel},
        {RescueSurvivors, !hasValuables},
        {RecoverValuables, hasValuables},
        {BreakDiamondCrates, !hasValuables},
        {CompleteLevels, true},
    };
    std::vector<MissionType> types;
    for (const auto& [type, suits] : fits) {
        if (suits)
            types.push_back(type);
    }
    return types;
}

/// One that was never given stands furthest back of all.
MissionType LeastRecentlyGiven(std::span<const MissionType> history)
{
    // A type missing from the history yields its end, which compares greater than every real
    // place.
    const auto place = [history](const Kind& kind) { return std::ranges::find(history, kind.Type); };
    // The first of equal places wins, so among types never given the order of `kKinds` decides.
    // After shelters, levels and rafts that makes it CreateMountains.
    return std::ranges::max_element(kKinds, {}, place)->Type;
}

} // namespace

const Kind* FindKind(MissionType type)
{
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::Type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

std::vector<MissionType> GetCandidateTypes(std::span<const MissionType> history, const LevelDefinition* nextLevel)
{
    // The length of the history picks the mission: 0 gives shelters, 1 levels and 2 rafts,
    // whatever the next level is like.
    if (history.size() < std::size(kFirstMissions))
        return {kFirstMissions[history.size()]};

    std::vector<MissionType> candidates = TypesThatSuit(nextLevel);
    // `first` needs at least that many entries. The return above guarantees three, so
    // `kRecentCount` must not grow beyond the number of first missions.
    for (const MissionType recent : history.first(kRecentCount))
        std::erase(candidates, recent);
    // Happens, for example, on an iceberg level with valuables and neither land nor shelter turns:
    // only RecoverValuables and CompleteLevels fit, and both may be recent. The fallback then
    // disregards the level.
    if (candidates.empty())
        candidates.push_back(LeastRecentlyGiven(history));
    return candidates;
}

MissionType GetNextAllowedMissionType()
{
    const int progress = Utils::playerSave->GetCoreLevelProgress();
    const bool isNearCap = progress + kLevelsNearCap >= Utils::LEVEL_CAP;
    // Kept in a local variable so that the rules outlive the plain pointer passed on below.
    const auto nextLevel = isNearCap ? nullptr : LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, progress + 1);
    const std::vector<MissionType> candidates =
        GetCandidateTypes(Utils::playerSave->LastGivenMissions, nextLevel.get());
    return Utils::random.Pick(candidates);
}

void AddMissionTypeToHistoryList(MissionType type)
{
    auto& history = Utils::playerSave->LastGivenMissions;
    // Removing the old entry keeps each type in the list once, so its length counts different
    // types and not missions. Giving levels after rafts, levels, shelters makes it levels, rafts,
    // shelters.
    std::erase(history, type);
    history.insert(history.begin(), type);
}

std::shared_ptr<Mission> CreateNewMission(int locationIndex, const SurvivorVariation& giver)
{
    // A copy, so that the lighter first mission does not touch the shared table. The pointer needs
    // no check, as every candidate type has an entry in `kKinds`.
    Kind kind = *FindKind(GetNextAllowedMissionType());
    AddMissionTypeToHistoryList(kind.Type);
    *kind.Counter = 0;
    // The type has already been added to the history, so the very first mission finds a length of
    // 1 here, not 0.
    if (kind.Type == CreateShelters && Utils::playerSave->LastGivenMissions.size() <= 1) {
        kind.Requirement = kFirstShelters;
        kind.PowerUp = kFirstReward;
    }
    return std::make_shared<Mission>(Mission{.MissionType = kind.Type,
                                             .Requirement = kind.Requirement,
                                             .LocationIndex = locationIndex,
                                             .DiamondReward = kind.Diamonds,
                                             .ItemReward = kind.PowerUp,
                                             .ItemRewardCount = kind.PowerUp == Power::None ? 0 : 1,
                                             .SurvivorVariation = giver});
}

} // namespace Island::MissionDefinitions
