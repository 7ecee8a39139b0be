/*
 * Turns counts of rescued survivors and recovered valuables into stage numbers, and valuables
 * stages into the decorations they unlock. Each count has an ascending table of milestones
 * starting at 0, and a stage is the index of the last milestone reached. The overloads without a
 * count fetch the player's current one through Utils.
 */
#include "island_catalogue/Milestones.h"

#include "foundation/Utils.h"
#include "island_catalogue/ItemRun.h"
#include "progress/RescuedSurvivors.h"

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;

constexpr int kMayorsHouseStage = 2;

// clang-format off
/// One entry for each valuables stage from 1 on.
constexpr ItemRun kDecorationUnlocks[] = {
    Tree2, TreeApple, {Flower1_1, Flower1_3}, TreeOrange, {CropGrape_1, CropGrape_3},
    TreeLemon, {CropTomato_1, CropTomato_3}, {Yucca, Cactus}, Chicken, Sunflower,
    ElephantPlant, Pond, TreePear, ArtStation, Hammock,
    FireHydrantRed, Chalkboard, SkateRamp, ArcadeGame, BeachToys,
    BeachUmbrella, GardenBed, Tyres, Mannequin, Playground,
    Books, DessertTable, Golfbag, Camera, Bouquet,
    Blueprint, CampingPot, CarpentryTools, BubbleTeaChair, NewsCamera,
    ExpeditionLuggage, StylingStation, Telescope, RecordPlayer, MagicHat,
    SwimmingTrophy, JuiceBasket, BaseballGear, Carousel, DinosaurFossil,
    Toys, GymnasticsEquipment, Lemonade, KaraokeMachine, Butterfly,
    BirdBath, BowlingBall, Yarn, FilmCamera, Pots,
    VendingMachine, CrystalBall, GumballMachine, Piano,
};
// clang-format on

/// Evenly spaced milestones that carry on from the one before.
struct Stride {
    int Step;
    int Until;
};

// Each stride goes on from the last number so far until that reaches Until: {0, 3} with {5, 38}
// gives 0, 3, 8, 13 and so on to 38. The opening must not be empty and each step must be above 0,
// or the loop can't finish.
std::vector<int> Milestones(std::vector<int> opening, std::initializer_list<Stride> strides)
{
    for (const Stride& stride : strides) {
        while (opening.back() < stride.Until)
            opening.push_back(opening.back() + stride.Step);
    }
    return opening;
}

// The table is chosen on the first call and kept, so changing Config_IslandUpgradeVideo afterwards
// has no effect.
const std::vector<int>& Population()
{
    // The trailer shows the island rising every few rescues.
    static const std::vector<int> table =
        Utils::Config_IslandUpgradeVideo
            ? Milestones({0, 3}, {{5, 38}})
            : Milestones({0, 3, 12, 32, 80, 150, 250, 400, 600}, {{250, 2350}, {300, 12850}});
    return table;
}

const std::vector<int>& Valuables()
{
    static const std::vector<int> table = Milestones({0, 6, 20, 40, 70, 110, 160, 210, 280}, {{75, 505}, {100, 5305}});
    return table;
}

// With 15 rescued, the milestones 0, 3 and 12 are reached, which makes stage 2. The lower limit
// keeps a negative count, which reaches none, at stage 0.
int StageOf(const std::vector<int>& milestones, double count)
{
    const auto reached = std::ranges::count_if(milestones, [count](int milestone) { return milestone <= count; });
    return std::max(0, static_cast<int>(reached) - 1);
}

// A count equal to a milestone has passed it, so 12 rescued gives 32. Past the end the last
// milestone is returned, and the result is then no longer above the count.
int NextMilestone(const std::vector<int>& milestones, double count)
{
    const auto next = std::ranges::find_if(milestones, [count](int milestone) { return milestone > count; });
    return next != milestones.end() ? *next : milestones.back();
}

} // namespace

std::span<const int> populationMilestones()
{
    return Population();
}

std::span<const int> valuableMilestones()
{
    return Valuables();
}

int GetStageNumber(double survivorsRescued)
{
    return StageOf(Population(), survivorsRescued);
}

int GetStageNumber()
{
    return GetStageNumber(Utils::GetRescuedSurvivorCount());
}

int GetStageNumber_Valuables(double valuablesRecovered)
{
    return StageOf(Valuables(), valuablesRecovered);
}

int GetStageNumber_Valuables()
{
    return GetStageNumber_Valuables(Utils::GetValuablesRecoveredCount());
}

// Stage 2 begins at 12 rescued survivors, or at 8 with the trailer's table.
bool HomeIslandHasMayorsHouse()
{
    return GetStageNumber() >= kMayorsHouseStage;
}

int GetNextPopulationMilestone(double survivorsRescued)
{
    return NextMilestone(Population(), survivorsRescued);
}

int GetNextValuableMilestone(double valuablesRecovered)
{
    return NextMilestone(Valuables(), valuablesRecovered);
}

// The milestone at which a stage begins: stage 3 gives 32. Negative stages count as 0, and at()
// throws for a stage beyond the table.
int GetPopulationAdjustment(int stageNumber)
{
    return Population().at(std::max(0, stageNumber));
}

int GetValuableAdjustment(int stageNumber)
{
    return Valuables().at(std::max(0, stageNumber));
}

// Gives what the current stage alone unlocked. At stage 0 the earlier stage would be -1, which is
// raised to 0, and the list is empty.
std::vector<TileDetail> GetDecorationUnlocks()
{
    return GetDecorationUnlocksSince(GetStageNumber_Valuables() - 1);
}

std::vector<TileDetail> GetDecorationUnlocksSince(int earlierStage)
{
    std::vector<TileDetail> unlocks;
    // Entry 0 belongs to stage 1, so going from stage 2 to stage 4 reads entries 2 and 3.
    // Valuables() has 60 milestones, making 59 the highest stage, and kDecorationUnlocks has 59
    // entries; adding a milestone without an entry would make this read past the array.
    for (int stage = std::max(earlierStage, 0); stage < GetStageNumber_Valuables(); ++stage)
        std::ranges::copy(Expand({kDecorationUnlocks[stage]}), std::back_inserter(unlocks));
    return unlocks;
}

} // namespace Common::HomeIslandDefinitions
