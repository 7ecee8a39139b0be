#pragma once

#include "engine/core/Enum.h"

namespace Island {

/// The steps of the tutorials. The order matters: the home island's, HomeIsland1 to TouristsWentHome, are one range.
ENGINE_ENUM(TutorialMessage, None, StartMessage1, StartMessage2, Match3, MergeTiles, Survivor1, Survivor1Safe,
            Survivor2, Match4LifeRaft, SurvivorNeeds, Match4Shelter, T1_EndMessage, HomeIsland1, HomeIsland2,
            HomeIslandMayor1, HomeIslandMayor2, HomeIsland_VIP, HomeIslandBuildOption, HomeIslandBuildOption_Simplified,
            HomeIslandMission1, HomeIslandMission2, HomeIslandDecorations1, HomeIslandDecorations2,
            HomeIslandDecorations3, HomeIslandTraderIntro, HomeIslandMaxLivesRenewal1, HomeIslandVIPBuildingComplete,
            HomeIslandSwapVIPBuildings, HomeIslandAllVIPBuildingsComplete, VIPBuildingBuilt1, VIPBuildingBuilt2,
            VIPBuildingBuilt3, VIPFirstRescue1, VIPFirstRescue2, TouristsWentHome, FreeShelter1, FreeShelter2,
            FreeShelter3, FirstCrate1, FirstCrate2, FirstCrate3, FirstCrate3SubscriptionMode, FirstAppear_Mines1,
            FirstAppear_Mines2, FirstAppear_VIP1, FirstAppear_VIP2, Food_StartMessage, Food_CreateFood,
            Food_CreateShelter, SurvivorInNeed_Land1, SurvivorInNeed_Land2, SurvivorInNeed_Shelter1,
            SurvivorInNeed_Shelter2, NewMode_Search1, NewMode_Search2, NewMode_Whirlpool, NewMode_Pirates1,
            NewMode_Pirates2, NewMode_DefeatPirates1, NewMode_DefeatPirates2, NewMode_Volcano1, NewMode_Volcano2,
            NewMode_Volcano3, NewMode_Volcano4, NewMode_IceFloat1, NewMode_IceFloat2, NewMode_TimeAttack,
            NewMode_Tourists1, NewMode_Tourists2, NewMode_Tourists3, NewMode_Mountains1, NewMode_Mountains2,
            NewMode_Whales1, NewMode_Whales2, NewMode_Turtles1, NewMode_Turtles2, NewMode_Orcas1, NewMode_Orcas2,
            Special_Dynamite_Unlock, Special_Dynamite_UnlockSubscriptionMode, Special_Dynamite_Use,
            Special_Dynamite_EndMessage, Special_Shuffle_Unlock, Special_Shuffle_Use, Special_Magnet_Unlock,
            Special_Magnet_Use, Special_Rocket_Unlock, Special_Rocket_Use, Special_Rocket_OLD_Unlock,
            Special_Rocket_OLD_Use);

} // namespace Island
