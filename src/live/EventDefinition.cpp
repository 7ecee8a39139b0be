#include "live/EventDefinition.h"

#include "progress/PlayerSave.h"

#include <ranges>

namespace Island {
namespace {

using Item = HomeIslandDefinitions::TileDetail;

constexpr int kDefaultBackupDiamonds = 500;

EventReward DecorationReward(int requirement, EventDefinition::Decoration decoration)
{
    return {.Requirement = requirement, .TileDetail = decoration.Detail, .YOffset = decoration.YOffset};
}

EventReward BackupReward(int requirement, int diamonds, Utils::SpecialPowerType powerup)
{
    if (diamonds <= 0 && powerup != Utils::SpecialPowerType::None)
        return {.Requirement = requirement, .Powerup = powerup};
    return {.Requirement = requirement, .Diamonds = diamonds > 0 ? diamonds : kDefaultBackupDiamonds};
}

bool IsWorthGiving(const EventReward& reward)
{
    return reward.TileDetail == Item::None || !Utils::playerSave->IsIslandTileDetailUnlocked(reward.TileDetail);
}

/// How many of the last levels a draw avoids: always fewer than the pool holds.
std::size_t LevelsToAvoid(std::size_t poolSize)
{
    if (poolSize > 10)
        return 5;
    if (poolSize > 5)
        return 4;
    return poolSize > 1 ? 1 : 0;
}

} // namespace

void EventDefinition::AddDiamondReward(int requirement, int diamonds)
{
    Rewards.push_back({{.Requirement = requirement, .Diamonds = diamonds}});
}

void EventDefinition::AddPowerupReward(int requirement, Utils::SpecialPowerType powerup)
{
    Rewards.push_back({{.Requirement = requirement, .Powerup = powerup}});
}

void EventDefinition::AddTileDetailReward(int requirement, std::span<const Decoration> decorations, int diamondBackup,
                                          Utils::SpecialPowerType powerupBackup)
{
    std::vector<EventReward>& tier = Rewards.emplace_back();
    for (const Decoration& decoration : decorations) {
        if (decoration.Detail != Item::None)
            tier.push_back(DecorationReward(requirement, decoration));
    }
    tier.push_back(BackupReward(requirement, diamondBackup, powerupBackup));
}

void EventDefinition::AddTileDetailReward_Test(int requirement, Decoration decoration)
{
    Rewards.push_back({DecorationReward(requirement, decoration)});
}

void EventDefinition::AddConidtionalTileDetailReward(int requirement,
                                                     std::span<const ConditionalDecoration> decorations,
                                                     int diamondBackup, Utils::SpecialPowerType powerupBackup)
{
    const auto first = std::ranges::find_if(decorations, [](const ConditionalDecoration& candidate) {
        return candidate.Reward.Detail != Item::None &&
               !Utils::playerSave->IsIslandTileDetailUnlocked(candidate.WhileLocked);
    });
    const Decoration chosen[] = {first != decorations.end() ? first->Reward : Decoration{}};
    AddTileDetailReward(requirement, chosen, diamondBackup, powerupBackup);
}

bool EventDefinition::EventHasDecorationRewards() const
{
    return std::ranges::any_of(Rewards | std::views::join,
                               [](const EventReward& reward) { return reward.TileDetail != Item::None; });
}

const EventReward* EventDefinition::GetReward(int tier) const
{
    if (tier < 0 || tier >= RewardCount())
        return nullptr;
    const std::vector<EventReward>& alternatives = Rewards[tier];
    if (alternatives.size() == 1)
        return &alternatives.front();

    auto& choices = Utils::playerSave->EventRewardTier_RewardIndex;
    const std::string key = GetEventRewardTierKey(tier);
    if (const int* stored = choices.Find(key)) {
        if (*stored >= 0 && *stored < std::ssize(alternatives))
            return &alternatives[*stored];
        Utils::Log(fmt::format("Event reward {} has no alternative {}; choosing again", key, *stored));
    }
    // The last alternative is the backup, which is always worth giving.
    const auto chosen = std::find_if(alternatives.begin(), alternatives.end() - 1, IsWorthGiving);
    choices[key] = static_cast<int>(chosen - alternatives.begin());
    return &*chosen;
}

std::string EventDefinition::GetEventRewardTierKey(int tier) const
{
    return fmt::format("{}|{}", EventID, tier);
}

int EventDefinition::GetRandomLevelNumber() const
{
    PlayerSave& save = *Utils::playerSave;
    const std::array played = {&save.LastEventLevelPlayed1, &save.LastEventLevelPlayed2, &save.LastEventLevelPlayed3,
                               &save.LastEventLevelPlayed4, &save.LastEventLevelPlayed5};

    std::vector<int> fresh = LevelNumberPool;
    for (const int* recent : std::span(played).first(LevelsToAvoid(LevelNumberPool.size())))
        std::erase(fresh, *recent);
    const int level = Utils::random.Pick(fresh);

    int carried = level;
    for (int* slot : played)
        std::swap(*slot, carried);
    return level;
}

} // namespace Island
