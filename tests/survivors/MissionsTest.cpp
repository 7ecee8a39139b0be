#include "level/rules/LevelDefinition.h"
#include "progress/PlayerSave.h"
#include "progress/save/SaveDocuments.h"
#include "support/Testing.h"
#include "survivors/missions/MissionDefinitions.h"

namespace Island {
namespace {

using namespace MissionDefinitions;
using enum MissionType;
using SurvivorDefinitions::SurvivorType;
using Types = std::vector<MissionType>;

TEST(Missions, SuitTheNextLevelAndDoNotRepeatTheLastThree)
{
    LevelDefinition valuables;
    valuables.WinCondition = Utils::WinCondition::CollectClues;
    valuables.Land_Turns = valuables.Shelter_Turns = 0;
    LevelDefinition icy = valuables;
    icy.IsIcebergLevel = true;

    const struct {
        Types History;
        const LevelDefinition* Next;
        Types Candidates;
    } cases[] = {
        {{}, &icy, {CreateShelters}},
        {{CompleteLevels, CreateShelters}, &icy, {CreateRafts}},
        {{CompleteLevels, CreateRafts, CreateShelters}, &valuables, {CreateMountains, RecoverValuables}},
        {{CompleteLevels, CreateRafts, CreateShelters}, nullptr, {CreateMountains, RescueSurvivors}},
        {{CompleteLevels, RecoverValuables, CreateRafts}, &icy, {CreateShelters}},
        {{CompleteLevels, RecoverValuables, CreateRafts, CreateShelters, BreakDiamondCrates, RescueSurvivors,
          CreateMountains},
         &icy,
         {CreateMountains}},
    };
    for (const auto& [history, next, candidates] : cases)
        EXPECT_EQ(GetCandidateTypes(history, next), candidates) << "after " << history.size();
}

TEST(Missions, ThatAreDamagedDoNotSurviveLoading)
{
    const SurvivorVariation giver{SurvivorType::Baker};
    PlayerSave save;
    for (const Mission& mission :
         {Mission{.Requirement = 5, .SurvivorVariation = {}}, Mission{.Requirement = 0, .SurvivorVariation = giver},
          Mission{.Requirement = 7, .LocationIndex = 2, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = 3, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = -1, .SurvivorVariation = giver}})
        save.ActiveMissions.push_back(std::make_shared<Mission>(mission));

    const auto [loaded, wasRepaired] = SaveUtils::ReadPlayerDocument(SaveUtils::SerializeObject(save));
    ASSERT_EQ(loaded->ActiveMissions.size(), 1u);
    EXPECT_EQ(loaded->ActiveMissions[0]->Requirement, 7);
}

} // namespace
} // namespace Island
