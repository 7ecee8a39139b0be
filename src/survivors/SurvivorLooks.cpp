/*
 * Invents the looks of people who are no VIPs: the fixed cast of the first level, ordinary
 * survivors, tourists and penguins. For the drawn outfits a gender comes first and selects a
 * `Wardrobe`, from which head, body and hair follow as numbers; `Wearing` then turns those into
 * sprite names. Short lists of recent draws, shared by the board and the island, keep neighbours
 * from looking alike. They live in memory for the whole run, so each draw influences the next
 * ones.
 */
#include "foundation/Utils.h"
#include "progress/PlayerSave.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island::SurvivorDefinitions {
namespace {

constexpr std::size_t kGendersRemembered = 6;
constexpr std::size_t kBodiesRemembered = 4;
constexpr std::size_t kTouristBodiesRemembered = 2;
constexpr std::size_t kHeadsAndHairRemembered = 2;
// A limit on redrawing, after which an unwanted value is accepted.
constexpr int kMaxRedraws = 22;
constexpr int kHairStylesPerGender = 3;
constexpr int kIslandWalkersPerTourist = 3;

/// The numbers of the three sprites of a survivor who is no VIP.
struct Outfit {
    int Body = 0;
    // Also the race, which selects the letter at the end of the hair sprite's name.
    int Head = 0;
    int Hair = 0;
    int LargeSpriteAtlasID = 1;
};

/// The first six people that a new player meets.
constexpr Outfit kFirstLevelOutfits[] = {{2, 1, 3}, {4, 3, 6}, {3, 2, 2}, {5, 1, 5}, {1, 3, 1}, {6, 2, 4}};

constexpr int NormalSurvivorBodies_Female[] = {1, 2, 3, 33, 34, 35, 36, 37, 38};
constexpr int NormalSurvivorBodies_Male[] = {4, 5, 6, 39, 40, 41, 42, 43, 44};

// A tourist wears the hair at the same index as the body.
constexpr int TouristSurvivorBodies_Female[] = {48, 49, 50, 51, 136, 132, 134};
constexpr int TouristSurvivorHair_Female[] = {40, 41, 42, 43, 130, 132, 136};
constexpr int TouristSurvivorBodies_Male[] = {48, 49, 50, 51, 135, 133};
constexpr int TouristSurvivorHair_Male[] = {36, 37, 38, 39, 129, 135};
// Counts positions in the tourist lists, not body numbers: the first four entries use large atlas
// 1 and the rest atlas 2, so the order of the lists matters.
constexpr int kFirstTouristInAtlas2 = 4;

// What was drawn lately, newest last.
std::vector<int> LastSurvivorGenders;
std::vector<int> LastSurvivorBodies_Male, LastSurvivorHead_Male, LastSurvivorHair_Male;
std::vector<int> LastSurvivorBodies_Female, LastSurvivorHead_Female, LastSurvivorHair_Female;

/// What one gender can wear, and what it wore lately.
struct Wardrobe {
    std::span<const int> Bodies;
    std::span<const int> TouristBodies;
    std::span<const int> TouristHair;
    // Hair numbers run on from here for `kHairStylesPerGender`: 1 to 3 for women, 4 to 6 for men.
    int FirstHair;
    std::vector<int>& LastBodies;
    std::vector<int>& LastHeads;
    std::vector<int>& LastHair;
};

const Wardrobe kMen = {NormalSurvivorBodies_Male, TouristSurvivorBodies_Male, TouristSurvivorHair_Male, 4,
                       LastSurvivorBodies_Male,   LastSurvivorHead_Male,      LastSurvivorHair_Male};
const Wardrobe kWomen = {NormalSurvivorBodies_Female, TouristSurvivorBodies_Female, TouristSurvivorHair_Female, 1,
                         LastSurvivorBodies_Female,   LastSurvivorHead_Female,      LastSurvivorHair_Female};

void AddToLimitedLengthIntList(std::vector<int>& list, int value, std::size_t maximumLength)
{
    list.push_back(value);
    // A loop, since the list may be over the limit by more than one: men's bodies are kept to four
    // by ordinary outfits but to two by tourist ones. Adding 48 to {39, 4, 40, 5} with a limit of
    // 2 leaves {5, 48}.
    while (list.size() > maximumLength)
        list.erase(list.begin());
}

/// From `min` up to but not including `max`. The second unwanted value is let through half of the time.
int GetSemiRandomInt(int min, int max, int notAllowed1, int notAllowed2)
{
    int value = Random::Shared().Next(min, max);
    if (Random::Shared().Next(2) == 1)
        notAllowed2 = -1;
    for (int redraws = 0; redraws < kMaxRedraws && (value == notAllowed1 || value == notAllowed2); ++redraws)
        value = Random::Shared().Next(min, max);
    return value;
}

// With three candidates and two remembered, banning both would force a fixed rotation, so the
// newer one is banned only half of the time. After {1, 3} the next value is 2 in about three draws
// of four and 3 in the fourth. A missing entry becomes -1, which matches no sprite number.
int DrawHeadOrHair(int first, int count, std::vector<int>& recent)
{
    const int older = !recent.empty() ? recent[0] : -1;
    const int newer = recent.size() > 1 ? recent[1] : -1;
    const int value = GetSemiRandomInt(first, first + count, older, newer);
    AddToLimitedLengthIntList(recent, value, kHeadsAndHairRemembered);
    return value;
}

// Returns the position and not the body's number, because a tourist's hair is looked up at the
// same position. The loop has no limit, so `bodies` must hold at least one number that is not in
// `recent`; the shortest list has six entries and at most four are remembered.
int DrawBodyIndex(std::span<const int> bodies, std::vector<int>& recent, std::size_t remembered)
{
    int index = 0;
    do
        index = Random::Shared().Next(static_cast<int>(bodies.size()));
    while (std::ranges::count(recent, bodies[index]) > 0);
    AddToLimitedLengthIntList(recent, bodies[index], remembered);
    return index;
}

/// The gender seen less lately is the likelier.
const Wardrobe& DrawGender()
{
    const auto men = static_cast<double>(std::ranges::count(LastSurvivorGenders, kMale));
    const double maleShare = LastSurvivorGenders.empty() ? 0.5 : men / static_cast<double>(LastSurvivorGenders.size());
    // The share of men is the chance of drawing a woman. With four men among the last six, a man
    // follows with a chance of 1/3; after six men a woman is certain.
    const int gender = Random::Shared().NextDouble() > maleShare ? kMale : kFemale;
    AddToLimitedLengthIntList(LastSurvivorGenders, gender, kGendersRemembered);
    return gender == kMale ? kMen : kWomen;
}

Outfit DrawOrdinaryOutfit()
{
    const Wardrobe& wardrobe = DrawGender();
    const int head = DrawHeadOrHair(1, kRaceCount, wardrobe.LastHeads);
    const int body = wardrobe.Bodies[DrawBodyIndex(wardrobe.Bodies, wardrobe.LastBodies, kBodiesRemembered)];
    // The wardrobe holds references to the lists of recent draws, so drawing through it updates
    // them although it is const.
    return {body, head, DrawHeadOrHair(wardrobe.FirstHair, kHairStylesPerGender, wardrobe.LastHair)};
}

Outfit DrawTouristOutfit()
{
    const Wardrobe& wardrobe = DrawGender();
    const int head = DrawHeadOrHair(1, kRaceCount, wardrobe.LastHeads);
    // Men and women share most tourist outfits, so they share one memory of them too.
    const int index = DrawBodyIndex(wardrobe.TouristBodies, LastSurvivorBodies_Male, kTouristBodiesRemembered);
    return {wardrobe.TouristBodies[index], head, wardrobe.TouristHair[index], index >= kFirstTouristInAtlas2 ? 2 : 1};
}

SurvivorDefinition Wearing(const Outfit& outfit)
{
    // Heads count from 1, so 1 gives 'a' and 3 gives 'c'. The outfit {2, 1, 3} becomes Body2,
    // Head1 and Hair3a.
    const auto raceLetter = static_cast<char>('a' + outfit.Head - 1);
    SurvivorDefinition look;
    look.SetupAsNormal(fmt::format("Body{}", outfit.Body), fmt::format("Head{}", outfit.Head),
                       fmt::format("Hair{}{}", outfit.Hair, raceLetter));
    look.LargeSpriteAtlasID = outfit.LargeSpriteAtlasID;
    return look;
}

// The empty head and hair names hide those layers, unless a hat takes the place of the hair.
SurvivorDefinition Penguin(bool isHomeIsland)
{
    SurvivorDefinition look;
    look.SetupAsPenguin("Penguin1", "", "", isHomeIsland);
    return look;
}

// Tourists stroll on the island once core progress has reached the level cap, or on a day whose
// daily challenge is completed.
bool IslandHasTourists()
{
    return Utils::playerSave->GetCoreLevelProgress() >= Utils::LEVEL_CAP ||
           Utils::playerSave->HasCompletedDailyChallengeForDate(DateTime::Now());
}

} // namespace

SurvivorDefinition ChooseBoardLook(const LevelSituation& level)
{
    // Includes the dead and rescued, so the index does not step back when someone leaves the
    // board. Counts 0 to 5 get the fixed outfits, and later arrivals on the first level are drawn.
    const int arrivals = level.TotalSurvivorsIncludingDeadAndRescued;
    if (level.IsFirstLevel && arrivals >= 0 && arrivals < std::ssize(kFirstLevelOutfits))
        return Wearing(kFirstLevelOutfits[arrivals]);
    if (level.IsEventLevel && level.IsPenguinLevel)
        return Penguin(false);
    return Wearing(level.IsTouristLevel || level.IsDailyChallengeLevel ? DrawTouristOutfit() : DrawOrdinaryOutfit());
}

SurvivorDefinition ChooseIslandLook()
{
    // One walker in three may be a tourist; the save is consulted only for that one.
    const bool isTourist = Random::Shared().Next(kIslandWalkersPerTourist) == 0 && IslandHasTourists();
    return Wearing(isTourist ? DrawTouristOutfit() : DrawOrdinaryOutfit());
}

SurvivorDefinition GetSurvivorDefinitionForPenguinOnHomeIsland()
{
    // Unlike on the board, the hats of the player's own statues are possible here.
    return Penguin(true);
}

} // namespace Island::SurvivorDefinitions
