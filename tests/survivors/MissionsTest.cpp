/*
 * Runs missions through their whole life: choosing a type, loading from a save, counting progress
 * and paying out. The first tests call the definitions and the save reader directly. Those on
 * progress and payout need a mission screen, since it moves the counters in GameState into the
 * active missions. The tests share global state through Utils::playerSave and GameState, so each
 * sets the fields that it relies on before it acts.
 */
#include "app/Scenes.h"
#include "dev/island/IslandCommands.h"
#include "engine/scene/Screen.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinition.h"
#include "progress/PlayerSave.h"
#include "progress/save/SaveDocuments.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "support/AnalyticsLog.h"
#include "support/Testing.h"
#include "survivors/missions/MissionBubble.h"
#include "survivors/missions/MissionDefinitions.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

using namespace MissionDefinitions;
using enum MissionType;
using SurvivorDefinitions::SurvivorType;
using Types = std::vector<MissionType>;

// The history runs from newest to oldest, and its first three types are barred. In the third case
// those are levels, rafts and shelters, which leaves mountains, plus valuables because the next
// level collects clues. With no next level, rescuing takes that place.
TEST(Missions, SuitTheNextLevelAndDoNotRepeatTheLastThree)
{
    LevelDefinition valuables;
    valuables.WinCondition = Utils::WinCondition::CollectClues;
    valuables.Land_Turns = valuables.Shelter_Turns = 0;
    // Copied after the fields above are set, so the two levels differ in the iceberg flag alone.
    LevelDefinition icy = valuables;
    icy.IsIcebergLevel = true;

    // In the last case shelters stand fourth, outside the barred three, yet only mountains are
    // offered, the type given longest ago.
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

// A damaged mission is dropped by itself, and a sound one among them is kept.
TEST(Missions, ThatAreDamagedDoNotSurviveLoading)
{
    const SurvivorVariation giver{SurvivorType::Baker};
    PlayerSave save;
    // Each entry but the third has one value that the reader must refuse: no giver, nothing
    // required, a location of 3 or -1, or a negative reward. Location 2 passes where 3 does not.
    // The requirement of 7 marks the one that should be left.
    for (const Mission& mission :
         {Mission{.Requirement = 5, .SurvivorVariation = {}}, Mission{.Requirement = 0, .SurvivorVariation = giver},
          Mission{.Requirement = 7, .LocationIndex = 2, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = 3, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = -1, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = 1, .DiamondReward = -100, .SurvivorVariation = giver},
          Mission{.Requirement = 5, .LocationIndex = 1, .ItemRewardCount = -1, .SurvivorVariation = giver}})
        save.ActiveMissions.push_back(std::make_shared<Mission>(mission));

    // Serializing writes the bad values out as they are, so it is the reading that has to sort
    // them out.
    const auto [loaded, wasRepaired] = SaveUtils::ReadPlayerDocument(SaveUtils::SerializeObject(save));
    // Stops here on a wrong count, because the next line indexes the first element.
    ASSERT_EQ(loaded->ActiveMissions.size(), 1u);
    EXPECT_EQ(loaded->ActiveMissions[0]->Requirement, 7);
}

TEST(Missions, TheFirstSheltersAreFewerAndOnlyPlayAfterTheGivingCounts)
{
    const SurvivorVariation giver{SurvivorType::Baker};
    // Nine shelters built before the mission exists must not count towards it, so giving the
    // mission sets the counter back to 0.
    GameState::Mission_SheltersCreated = 9;
    const auto first = CreateNewMission(0, giver);
    EXPECT_EQ(first->MissionType, CreateShelters);
    EXPECT_EQ(std::tie(first->Requirement, first->ItemReward, first->ItemRewardCount),
              std::tuple(15, Utils::SpecialPowerType::Dynamite, 1));
    EXPECT_EQ(GameState::Mission_SheltersCreated, 0);

    // Near the campaign's end, with shelters and mountains left to choose from.
    Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup] = Utils::LEVEL_CAP - 5;
    std::shared_ptr<Mission> later;
    // The type is drawn at random among the candidates, so the draw is repeated until shelters
    // come up. A hundred attempts bound the loop if they never do.
    for (int attempt = 0; attempt < 100 && (!later || later->MissionType != CreateShelters); ++attempt) {
        // Set again for each attempt, because giving a mission rewrites the history. Shelters
        // stand fourth here, just outside the three that are barred.
        Utils::playerSave->LastGivenMissions = {RescueSurvivors, CompleteLevels, CreateRafts, CreateShelters};
        later = CreateNewMission(1, giver);
    }
    EXPECT_EQ(std::tie(later->Requirement, later->ItemReward), std::tuple(20, Utils::SpecialPowerType::Magnet));
    // The given type moves from fourth place to the front instead of being listed twice, and the
    // others shift down by one.
    EXPECT_EQ(Utils::playerSave->LastGivenMissions,
              (Types{CreateShelters, RescueSurvivors, CompleteLevels, CreateRafts}));
}

// Two active missions want the same counter. The first takes it, and what it cannot use is lost
// rather than passed on.
TEST(Missions, ACounterIsSpentOnTheFirstMissionOfItsTypeWhichCompletesOnce)
{
    Testing::StartAnalytics();
    const auto mission = [](int progress, int days) {
        return std::make_shared<Mission>(Mission{.MissionType = RescueSurvivors,
                                                 .Requirement = 40,
                                                 .Progress = progress,
                                                 .EndTime = DateTime::UtcNow().AddDays(days)});
    };
    // Its end time was yesterday. It stays out of the active list and is offered progress directly
    // further down.
    const auto ended = mission(0, -1);
    const auto nearlyDone = mission(35, 3);
    const auto second = mission(0, 3);
    Utils::playerSave->ActiveMissions = {nearlyDone, second};
    const auto screen = Scene::Root().AddChild("Missions").Add<MissionScreen>();

    // The first round brings 35 + 12 = 47, held at the requirement of 40. The second finds that
    // mission complete, and its 4 go nowhere. The counter is emptied both times.
    for (const int rescued : {12, 4}) {
        GameState::Mission_SurvivorsRescued = rescued;
        screen->RecordMissionProgress();
        EXPECT_EQ(GameState::Mission_SurvivorsRescued, 0);
    }
    ended->AddProgress(5);
    EXPECT_EQ(ended->Progress, 0);
    // The previous progress is still 35, so the second round did not touch the finished mission.
    EXPECT_EQ(std::tie(nearlyDone->Progress, nearlyDone->PreviousProgress), std::tuple(40, 35));
    EXPECT_EQ(second->Progress, 0);
    // Completion is reported in the round that reaches 40 and not again in the next.
    EXPECT_EQ(Testing::TakeEvents("Mission_Complete").size(), 1u);
}

// The reward button returns true only for the press that pays. At 9 of 10 it refuses, and after
// the payout it refuses both in the open dialog and in one opened anew.
TEST(Missions, AFinishedOnePaysOnceAndTakesItsBubbleAway)
{
    Screen::SetSize(540, 960);
    InstallStandInScreens();
    Scene::Load(App::BuildLoaderScene);
    Dev::SettleOnIsland(3);
    const auto mission = [](int progress) {
        return std::make_shared<Mission>(Mission{.MissionType = CompleteLevels,
                                                 .Requirement = 10,
                                                 .Progress = progress,
                                                 .DiamondReward = 300,
                                                 .SurvivorVariation = {SurvivorType::Baker}});
    };
    const auto running = mission(9);
    const auto finished = mission(10);
    finished->LocationIndex = 1;
    PlayerSave& save = *Utils::playerSave;
    save.ActiveMissions = {running, finished};
    MissionScreen& screen = *Utils::gameUI->MissionScreen;
    // The list was replaced behind the screen's back, so the bubbles have to be matched to it
    // before a mission is shown.
    screen.RefreshMissionBubbles(false);
    const int diamonds = Utils::Diamonds.Get();

    screen.Show(running);
    EXPECT_FALSE(screen.HandleRewardButton());
    screen.Show(finished);
    EXPECT_TRUE(screen.HandleRewardButton());
    EXPECT_FALSE(screen.HandleRewardButton());
    // The dialog may be opened once more on it while the giver walks away.
    screen.Show(finished);
    EXPECT_FALSE(screen.HandleRewardButton());
    // The finished mission and its bubble are checked only after the giver has had time to leave.
    Testing::StepSeconds(5);

    // Three presses on the finished mission add 300 once, not 600 or 900.
    EXPECT_EQ(Utils::Diamonds.Get(), diamonds + 300);
    EXPECT_EQ(save.Stat_MissionsCompleted, 1);
    EXPECT_EQ(save.ActiveMissions, std::vector{running});
    ASSERT_EQ(screen.AllMissionBubbles.size(), 1u);
    EXPECT_EQ(screen.AllMissionBubbles.front()->CurrentMission, running);
}

} // namespace
} // namespace Island
