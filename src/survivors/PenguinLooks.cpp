/*
 * Dresses a penguin, sometimes with a hat in place of its hair sprite. A first draw decides
 * whether the hat comes from the running event; failing that, a penguin on the home island may get
 * one from the player's statues. The result is a list of statues, from which one is picked and
 * turned into a sprite name. An empty list keeps the hair that the caller passed.
 */
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/ItemRun.h"
#include "live/EventDefinitions.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {
namespace {

using EventDefinitions::EventSubType;
using HomeIslandDefinitions::ItemRun;
using HomeIslandDefinitions::TileDetail;
using enum TileDetail;

constexpr double kEventHatChance = 0.4;
constexpr double kStatueHatChance = 0.5;
/// With a single statue, fewer penguins wear its hat, or they would all look alike.
constexpr double kOnlyStatueSkipChance = 0.25;

/// The hats of each kind of event, as the statues that wear them.
constexpr std::pair<EventSubType, ItemRun> kEventHats[] = {
    {EventSubType::CowboyPenguins, {PenguinStatue_StoneCowboyStar, PenguinStatue_StoneCowboyBluePinkFeathers}},
    {EventSubType::FunnyPenguins, {PenguinStatue_StoneFunnyJester, PenguinStatue_StoneFunnyPilot}},
    {EventSubType::PiratePenguins,
     {PenguinStatue_StonePirateBlackHatEyePatch, PenguinStatue_StonePirateRedBandanaHook}},
    {EventSubType::WildPenguins, {PenguinStatue_StoneWildBee, PenguinStatue_StoneWildRedPanda}},
    {EventSubType::CuddlyPenguins, {PenguinStatue_StoneCuddlyBunny, PenguinStatue_StoneCuddlyLlama}},
};

// Gives an empty list both when no event is running and when the running one has no row in the
// table.
std::vector<TileDetail> ActiveEventHats()
{
    for (const auto& [subType, statues] : kEventHats) {
        if (subType == EventDefinitions::GetActiveEventSubType())
            return HomeIslandDefinitions::Expand({statues});
    }
    return {};
}

/// The statues whose hats the next penguin chooses from; none when it goes bareheaded.
std::vector<TileDetail> DrawHatChoices(bool isHomeIsland)
{
    // This branch returns even when there are no event hats. On the island a statue hat therefore
    // has a chance of 0.6 × 0.5 = 0.3, or 0.3 × 0.75 = 0.225 with a single statue.
    if (Random::Shared().NextDouble() <= kEventHatChance)
        return ActiveEventHats();
    if (!isHomeIsland || Random::Shared().NextDouble() > kStatueHatChance)
        return {};
    const std::vector<TileDetail>& owned = HomeIslandDefinitions::GetUnlockedStonePenguinStatues();
    if (owned.size() == 1 && Random::Shared().NextDouble() <= kOnlyStatueSkipChance)
        return {};
    return owned;
}

} // namespace

void SurvivorDefinition::SetupAsPenguin(std::string bodySprite, std::string headSprite, std::string hairSprite,
                                        bool isHomeIsland)
{
    // The check for an empty list also ensures that `Pick` has something to choose from.
    if (const std::vector<TileDetail> hats = DrawHatChoices(isHomeIsland); !hats.empty())
        hairSprite = HomeIslandDefinitions::GetPenguinHatDetail_SpriteName(Random::Shared().Pick(hats));
    // This clears `IsPenguin`, so the flag has to be set afterwards.
    SetupAsNormal(std::move(bodySprite), std::move(headSprite), std::move(hairSprite));
    IsPenguin = true;
}

} // namespace Island
