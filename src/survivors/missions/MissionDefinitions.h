#pragma once

#include "survivors/Mission.h"

#include <span>

namespace Island {
struct LevelDefinition;
}

/// The kinds of mission, and which of them comes next.
namespace Island::MissionDefinitions {

/// What all missions of one type share.
struct Kind {
    MissionType Type;
    /// Raised by play, and spent on the return to the island.
    int* Counter;
    const char* Icon;
    const char* DescriptionTerm;
    int Requirement;
    int Diamonds;
    Utils::SpecialPowerType PowerUp;
};

/// Null for `None`.
const Kind* FindKind(MissionType type);

/// The next mission. Its type goes to the front of the history, and only play from now on counts towards it.
std::shared_ptr<Mission> CreateNewMission(int locationIndex, const SurvivorVariation& giver);

MissionType GetNextAllowedMissionType();
/// The types to draw from: never empty. `history` is newest first; `nextLevel` is null near the campaign's end.
std::vector<MissionType> GetCandidateTypes(std::span<const MissionType> history, const LevelDefinition* nextLevel);
void AddMissionTypeToHistoryList(MissionType type);

} // namespace Island::MissionDefinitions
