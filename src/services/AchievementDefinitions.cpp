/*
 * Expands a table of achievement families into one definition per tier, and pushes the player's
 * current counts to the games service. Each Update function reads one count and gives it to Push,
 * which sends it for all tiers of the family. The counts come from the save and the home island at
 * the time of the call, so the save must be loaded first. The definitions are built once, on first
 * use.
 */
#include "services/AchievementDefinitions.h"

#include "engine/core/Strings.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "services/SocialUtils.h"

namespace Common::AchievementDefinitions {
namespace {

using enum AchievementType;

/// Its tiers follow the first in AchievementType. Each needs the one before it, and is hidden until then.
struct Family {
    AchievementType First;
    std::string_view Goal;
    std::vector<int> Requirements;
};

// A new tier needs both a requirement here and an enumerator straight after the family's last one,
// because TierOf finds the type by counting on from the first.
const std::vector<Family>& Families()
{
    static const std::vector<Family> families{
        {Mayor, "Mayor", {1}},
        {Survivor1, "Survivors", {100, 500, 2000, 5000, 15000}},
        {VIP1, "VIPs", {1, 10, 50, 200, 400}},
        {Pirates, "Pirates", {100}},
        {Whales, "Whales", {100}},
        {Turtles, "Turtles", {100}},
        {Orcas, "Orcas", {100}},
        {Events1, "Events", {1, 25, 50, 100, 150}},
        {DailyChallenge1, "DailyChallenges", {1, 6, 12, 24, 36}},
    };
    return families;
}

// Tiers count from 0: Survivor1 with tier 2 gives Survivor3.
AchievementType TierOf(const Family& family, std::size_t tier)
{
    return static_cast<AchievementType>(static_cast<std::size_t>(family.First) + tier);
}

// For the VIP family, tier 1 gives VIP2 with the id "achievement_vip2", requirement 10 and
// prerequisite VIP1, and it starts hidden. Since the ids come from the enumerator's name, renaming
// an enumerator changes them too.
AchievementDefinition Define(const Family& family, std::size_t tier)
{
    const AchievementType type = TierOf(family, tier);
    const std::string id = Strings::ToLower(EnumName(type));
    return {
        .AchievementType = type,
        .LocalisationKey = fmt::format("Achievements/{}", type),
        .GooglePlayID = "achievement_" + id,
        .GameCenterID = "vorrabel.achievement." + id,
        .Requirement = family.Requirements[tier],
        .Prerequisite = tier > 0 ? TierOf(family, tier - 1) : None,
        .StartsHidden = tier > 0,
        .GoalKey = fmt::format("Achievements/Goal_{}", family.Goal),
    };
}

// The type must be the First of some family, as the result of the search is dereferenced without a
// test. Each tier gets the same total, not its own share: 600 survivors are sent to all five
// tiers, which is enough for those that need 100 and 500.
void Push(AchievementType firstOfFamily, int progress)
{
    const Family& family = *std::ranges::find(Families(), firstOfFamily, &Family::First);
    for (std::size_t tier = 0; tier < family.Requirements.size(); ++tier)
        SocialUtils::UpdateAchievementProgress(TierOf(family, tier), progress);
}

} // namespace

const OrderedMap<AchievementType, AchievementDefinition>& AchievementDefinitionsList()
{
    static const auto list = [] {
        OrderedMap<AchievementType, AchievementDefinition> all;
        for (const Family& family : Families())
            for (std::size_t tier = 0; tier < family.Requirements.size(); ++tier)
                all.Add(TierOf(family, tier), Define(family, tier));
        return all;
    }();
    return list;
}

void UpdateMayorAchievement()
{
    // The family's one requirement is 1, so the yes or no is sent as a count of 1 or 0.
    Push(Mayor, HomeIslandDefinitions::HomeIslandHasMayorsHouse() ? 1 : 0);
}

void UpdateSurvivorAchievements()
{
    Push(Survivor1, Utils::GetRescuedSurvivorCount());
}

void UpdateVIPAchievements()
{
    Push(VIP1, Utils::GetRescuedVIPCount());
}

void UpdatePirateAchievement()
{
    Push(Pirates, Utils::playerSave->Stat_Achievement_Pirates);
}

void UpdateWhaleAchievement()
{
    Push(Whales, Utils::playerSave->Stat_Achievement_Whales);
}

void UpdateTurtleAchievement()
{
    Push(Turtles, Utils::playerSave->Stat_Achievement_Turtles);
}

void UpdateOrcaAchievement()
{
    Push(Orcas, Utils::playerSave->Stat_Achievement_Orcas);
}

void UpdateEventAchievements()
{
    // Progress is the number of unlocked event decorations, not of events played.
    Push(Events1, HomeIslandDefinitions::GetUnlockCount(HomeIslandDefinitions::GetAllEventDecorations()));
}

void UpdateDailyChallengeAchievements()
{
    Push(DailyChallenge1, HomeIslandDefinitions::GetUnlockCount(HomeIslandDefinitions::GetAllGnomeDecorations()));
}

void CheckAllAchievements()
{
    UpdateMayorAchievement();
    UpdateSurvivorAchievements();
    UpdateVIPAchievements();
    UpdatePirateAchievement();
    UpdateWhaleAchievement();
    UpdateTurtleAchievement();
    UpdateOrcaAchievement();
    UpdateEventAchievements();
    UpdateDailyChallengeAchievements();
}

void TestOnly_UnlockAnyAchievement()
{
    // The largest requirement in the table is 15000.
    constexpr int kMoreThanAnyNeeds = 100'000'000;
    for (const auto& [type, definition] : AchievementDefinitionsList()) {
        // The search goes in the order of the table and stops at the first type that the save does
        // not list, so one call pushes at most one. Nothing happens when all are listed.
        if (std::ranges::count(Utils::playerSave->Achievements, type) == 0) {
            Utils::Log(fmt::format("TestOnly_UnlockAnyAchievement: Unlocking {}", type));
            return SocialUtils::UpdateAchievementProgress(type, kMoreThanAnyNeeds);
        }
    }
}

} // namespace Common::AchievementDefinitions
