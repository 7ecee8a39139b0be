#pragma once

#include "engine/storage/Record.h"
#include "survivors/SurvivorType.h"

namespace Island {

/// One collectable VIP: a kind in one gender and race.
struct SurvivorVariation {
    SurvivorDefinitions::SurvivorType SurvivorType = SurvivorDefinitions::SurvivorType::Normal;
    int GenderID = SurvivorDefinitions::kMale;
    int RaceID = 1;
    bool SeenOnCollectionScreen = false;

    ENGINE_RECORD(SurvivorVariation, SurvivorType, GenderID, RaceID, SeenOnCollectionScreen);
};

} // namespace Island
