/*
 * Runs a whole headless game session to check the order in which rescued survivors leave the boat.
 * Script commands bring up the island and start the sailing, while the unload queue in the save is
 * filled by hand and then watched until the VIP screen opens.
 */
#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "island/WorldScreen.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/collection/VIPCard.h"
#include "survivors/collection/VIPCollectedScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

using SurvivorDefinitions::SurvivorType;

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "unloading"), Dev::Execute);
}

// The VIPs step ashore after everyone else, the one that stood last first, and it is the one presented.
TEST(Unloading, SendsTheVIPsLastInReverseAndPresentsTheLastOneAboard)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 3");

    // A reference into the save, so the game drains the same queue that the wait below observes.
    auto& queue = Utils::playerSave->SurvivorAndVIPUnloadQueue;
    queue = {SurvivorDefinitions::GetSurvivorDefinition(SurvivorType::Normal),
             SurvivorDefinitions::GetSurvivorDefinition(SurvivorType::PizzaDude),
             SurvivorDefinitions::GetSurvivorDefinition(SurvivorType::Normal),
             SurvivorDefinitions::GetSurvivorDefinition(SurvivorType::Doctor)};
    // The IDs are copied before sailing because the queue changes as people land.
    std::vector<int> boarded;
    for (const SurvivorDefinition& one : queue)
        boarded.push_back(one.SurvivorID);

    Play("sail");
    std::vector<int> landed;
    const auto& presented = Utils::gameUI->VIPCollectedScreen;
    ASSERT_TRUE(Dev::Player::WaitUntil([&] {
        // A person is recorded when a new ID reaches the front. Equal IDs in a row would merge
        // into one entry, so the two Normal survivors need different IDs.
        if (!queue.empty() && (landed.empty() || landed.back() != queue.front().SurvivorID))
            landed.push_back(queue.front().SurvivorID);
        return presented->IsActive();
    }));

    // Aboard were Normal, PizzaDude, Normal, Doctor. Both Normals land first in their own order,
    // then Doctor, then PizzaDude.
    EXPECT_EQ(landed, (std::vector{boarded[0], boarded[2], boarded[3], boarded[1]}));
    EXPECT_EQ(presented->VIPCard->SurvivorType(), SurvivorType::Doctor);
}

} // namespace
} // namespace Island
