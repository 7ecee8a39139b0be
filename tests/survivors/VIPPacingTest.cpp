/*
 * Pins down when a VIP may turn up in a level, how likely that is and how long the pause is
 * afterwards. The tests go from choosing the pending kind, through the chance for a given level
 * situation, to the spawn that uses it up and sets the cooldown. SeenVIPs in the player's save
 * matters throughout, because a player who has seen none is treated differently.
 */
#include "foundation/Utils.h"
#include "level/rules/GameRules.h"
#include "progress/PlayerSave.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"

#include <gtest/gtest.h>

namespace Island::SurvivorDefinitions {
namespace {

using enum SurvivorType;

TEST(VIPPacing, AVIPIsPendingOnlyInCoreLevelsAfterTheIntroductionAndTheCooldown)
{
    const std::array available = {Doctor};
    // A new player gets no VIP before the introduction is past. Once SeenVIPs is set, that flag in
    // the situation is no longer needed.
    EXPECT_EQ(ChoosePendingVIP({}, available), Normal);
    EXPECT_EQ(ChoosePendingVIP({.IsPastVIPIntroduction = true}, available), Doctor);

    Utils::playerSave->SeenVIPs = true;
    EXPECT_EQ(ChoosePendingVIP({}, available), Doctor);
    EXPECT_EQ(ChoosePendingVIP({}, {}), Normal);
    EXPECT_EQ(ChoosePendingVIP({.IsEventLevel = true}, available), Normal);
    EXPECT_EQ(ChoosePendingVIP({.IsDailyChallengeLevel = true}, available), Normal);
    // Any remainder above zero blocks, even half a unit.
    Utils::playerSave->VIPCooldown = 0.5;
    EXPECT_EQ(ChoosePendingVIP({}, available), Normal);
}

TEST(VIPPacing, TheSecondVIPIsOfANewKind)
{
    Utils::playerSave->SeenVIPs = true;
    Utils::playerSave->RescuedVIPs = {{Doctor}};
    // The doctor is already rescued, so the choice passes over him. Cook comes out in all twenty
    // draws, though DJ would be new too.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(ChoosePendingVIP({}, std::array{Doctor, Cook, DJ}), Cook);
}

TEST(VIPPacing, TheChanceFollowsTheLevelsProgress)
{
    EXPECT_EQ(VIPSpawnChance({.SurvivorTarget = 12}), 1) << "the very first VIP";

    Utils::playerSave->SeenVIPs = true;
    // For a target of 12 the chance opens at 8 survivors with 0.09, has sunk to 0.05 at 12 and is
    // gone at 13. A target of 0 makes the VIP certain. Tourist levels have steps of their own, and
    // there a call for help brings the chance from 1 down to 0.
    const std::pair<LevelSituation, double> cases[] = {
        {{.SurvivorTarget = 12, .TurnsCompleted = 1, .TotalSurvivors = 7}, 0},
        {{.SurvivorTarget = 12, .TurnsCompleted = 1, .TotalSurvivors = 8}, 0.09},
        {{.SurvivorTarget = 12, .TurnsCompleted = 1, .TotalSurvivors = 12}, 0.05},
        {{.SurvivorTarget = 12, .TurnsCompleted = 1, .TotalSurvivors = 13}, 0},
        {{.SurvivorTarget = 10, .StartingSurvivors = 9, .TotalSurvivors = 8}, 0},
        {{.SurvivorTarget = 10, .StartingSurvivors = 10}, 1.0 / 30},
        {{.SurvivorTarget = 0}, 1},
        {{.IsTouristLevel = true, .TotalSurvivors = 6}, 0},
        {{.IsTouristLevel = true, .TotalSurvivors = 8}, 0.4},
        {{.IsTouristLevel = true, .TotalSurvivors = 9}, 1},
        {{.IsTouristLevel = true, .TotalSurvivors = 9, .AnyoneCallingForHelp = true}, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(VIPSpawnChance(cases[i].first), cases[i].second) << "case " << i;
}

TEST(VIPPacing, ThePendingVIPSpawnsOnceAndStartsTheCooldown)
{
    // Without this the chance would be 1, as for the very first VIP, and the first draw below
    // could not stay ordinary.
    Utils::playerSave->SeenVIPs = true;
    ForceNextVIPType();
    GameRules::Rules->WinConditionSurvivorValue = 12;
    EXPECT_FALSE(GetRandomSurvivorDefinition().IsVIP);

    // A target of 0 raises the chance to 1, so the forced kind appears on the next draw. That draw
    // also uses it up: the one after it is ordinary again.
    GameRules::Rules->WinConditionSurvivorValue = 0;
    EXPECT_EQ(GetRandomSurvivorDefinition().SurvivorType, Astronaut);
    EXPECT_EQ(Utils::playerSave->VIPCooldown, 3);
    EXPECT_FALSE(GetRandomSurvivorDefinition().IsVIP);
}

TEST(VIPPacing, TheCooldownGrowsWithTheCollection)
{
    // The counts sit on either side of the steps: 6 joins the possible values at the third rescue,
    // and 3 leaves them at the eighth.
    const std::pair<int, std::set<double>> cases[] = {
        {2, {3, 4, 5}}, {3, {3, 4, 5, 6}}, {7, {3, 4, 5, 6}}, {8, {4, 5, 6}}};
    for (const auto& [rescued, expected] : cases) {
        // Fills up with default entries, since only the size of the collection matters here.
        Utils::playerSave->RescuedVIPs.resize(rescued);
        std::set<double> cooldowns;
        for (int i = 0; i < 200; ++i) {
            IncreaseVIPCooldownAfterVIPRescue();
            cooldowns.insert(Utils::playerSave->VIPCooldown);
        }
        // Comparing sets checks both ways: no other value occurs, and each expected one does.
        EXPECT_EQ(cooldowns, expected) << rescued;
    }
}

TEST(VIPPacing, TheTestersToolCompletesTheCollection)
{
    Utils::playerSave->RescuedVIPs = {{Doctor, kFemale, 2}};
    TestOnly_UnlockAllVIPs();
    // 74 kinds with 6 variations each. The doctor who was already there is counted once, not added
    // again.
    EXPECT_EQ(Utils::playerSave->RescuedVIPs.size(), 444u);
    EXPECT_TRUE(Utils::playerSave->SurvivorAndVIPUnloadQueue.empty());
}

} // namespace
} // namespace Island::SurvivorDefinitions
