/*
 * Holds the catalogue of VIPs and answers lookups in it. Each kind gets a `Costume`, either from
 * the table of irregular ones or derived from its enum name, and `VariationsOf` spreads that over
 * two genders and three races. The lists of kinds and the catalogue are built on first use and
 * then kept. Much here relies on the order of `SurvivorType`: which kinds are listed, which are
 * new and which atlas they use.
 */
#include "engine/core/Strings.h"
#include "survivors/SurvivorDefinitions.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace Island::SurvivorDefinitions {
namespace {

using enum SurvivorType;
using Engine::EnumName;
using Engine::EnumValues;

// Every kind declared before `Manager`, in card order; `AllVIPTypes` takes the rest from the enum.
// A kind inserted before `Manager` has to be added here as well, or it would not count as a VIP.
constexpr SurvivorType kFirstCards[] = {PizzaDude, Shopkeeper, DJ,    Doctor, BasketballPro, TennisPro, Astronaut,
                                        Singer,    Scientist,  Ninja, Pirate, Luchador,      Footballer};

// These kinds have one body sprite without a gender suffix, but still separate hair for men and
// women.
constexpr SurvivorType kOneBodyForBoth[] = {Farmer,    Barista,    Cook,          Artist,      Writer,
                                            Carpenter, Ringmaster, LemonadeMaker, DonutMascot, RamenChef};

/// The sprite of one layer, for each race.
struct Layer {
    std::array<std::string, kRaceCount> ByRace;
};

// One picture for all races.
Layer Same(const std::string& name)
{
    return {{name, name, name}};
}

// One picture for each race: "Body10" gives Body10a, Body10b and Body10c.
Layer Lettered(const std::string& name)
{
    return {{name + 'a', name + 'b', name + 'c'}};
}

/// The pictures of one kind of VIP.
struct Costume {
    Layer MaleBody;
    Layer MaleHair;
    Layer FemaleBody;
    Layer FemaleHair;
    std::string Silhouette;
};

/// The kinds whose sprites are not simply named after them.
const std::map<SurvivorType, Costume>& IrregularCostumes()
{
    // clang-format off
    static const std::map<SurvivorType, Costume> costumes = {
        {Astronaut,    {Same("Body7"), Same("Hair7"), Same("Body7a"), Same("Hair7a"), "astronaut"}},
        {Luchador,     {Lettered("Body10"), Same("Hair8"), {{"Body11", "Body11b", "Body11c"}}, Same("Hair9"), "luchador"}},
        {Manager,      {Same("Body8"), Lettered("Hair6"), Same("Body9"), Lettered("Hair2"), "manager_dudette"}},
        {Singer,       {Same("Body45"), Same("Hair31"), Same("Body32"), Same("Hair30"), "singer"}},
        {Baker,        {Same("Body47"), Same("Hair34"), Same("Body47"), Same("Hair35"), "baker_female"}},
        {VRGamer,      {Same("Body61"), Same("Hair57"), Same("Body60"), Same("Hair56"), "vrgamer1"}},
        {Skateboarder, {Same("Body63"), Same("Hair59"), Same("Body62"), Same("Hair58"), "skateboarder2"}},
        {ProSwimmer,   {Lettered("Body113"), Same("Hair109"), Lettered("Body112"), Same("Hair108"), "proswimmer1"}},
        {JuiceMaker,   {Lettered("Body117"), Same("Hair113"), Same("Body116"), Same("Hair112"), "juicemaker1"}},
        {HotdogVendor, {Same("Body144"), Same("Hair145"), Same("Body144"), Same("Hair144"), "hotdogvendor1"}},
        {CandyMaker,   {Same("Body169"), Same("Hair169"), Same("Body168"), Same("Hair168"), "candymaker1"}},
        {Gymnast,      {Lettered("Body_Gymnast_M"), Same("Hair_Gymnast_M"),
                        Lettered("Body_Gymnast_F"), Same("Hair_Gymnast_F"), "gymnast"}},
    };
    // clang-format on
    return costumes;
}

Costume CostumeOf(SurvivorType type)
{
    if (const auto found = IrregularCostumes().find(type); found != IrregularCostumes().end())
        return found->second;
    // A regular kind needs no table entry. `TeaMaker` gives Body_TeaMaker_M, Hair_TeaMaker_F and
    // the like, with "teamaker" for the silhouette; `Farmer` wears Body_Farmer in both genders.
    const std::string body = fmt::format("Body_{}", type);
    const std::string hair = fmt::format("Hair_{}", type);
    const bool oneBody = std::ranges::count(kOneBodyForBoth, type) > 0;
    return {Same(oneBody ? body : body + "_M"), Same(hair + "_M"), Same(oneBody ? body : body + "_F"),
            Same(hair + "_F"), Engine::Strings::ToLower(EnumName(type))};
}

// Compares positions in the enum, so moving a kind can change its atlas. `VRGamer` comes after
// `Professor` but uses atlas 1; `HotdogVendor` and everything after it use atlas 3.
int LargeSpriteAtlasOf(SurvivorType type)
{
    if (type <= Professor || type == VRGamer)
        return 1;
    return type <= Birdwatcher ? 2 : 3;
}

std::vector<VIPVariationDefinition> VariationsOf(SurvivorType type)
{
    const Costume costume = CostumeOf(type);
    // The order of the rows is fixed, since they are also addressed by index. Row 4 is a woman of
    // race 2 for most kinds, but a man of race 2 for `Singer`, whose women come first.
    const std::array genders = type == Singer ? std::array{kFemale, kMale} : std::array{kMale, kFemale};
    std::vector<VIPVariationDefinition> rows;
    for (int gender : genders) {
        const Layer& body = gender == kMale ? costume.MaleBody : costume.FemaleBody;
        const Layer& hair = gender == kMale ? costume.MaleHair : costume.FemaleHair;
        for (int race = 1; race <= kRaceCount; ++race) {
            rows.push_back({type, gender, race, body.ByRace[race - 1], fmt::format("Head{}", race),
                            hair.ByRace[race - 1], fmt::format("vip_{}_silhouette", costume.Silhouette),
                            LargeSpriteAtlasOf(type)});
        }
    }
    return rows;
}

/// `start`, followed by every kind from `first` on.
std::vector<SurvivorType> KindsFrom(SurvivorType first, std::span<const SurvivorType> start = {})
{
    std::vector<SurvivorType> kinds(start.begin(), start.end());
    const std::vector<SurvivorType>& all = EnumValues<SurvivorType>();
    // Includes `first` itself and runs to the end of the enum, so a kind appended there joins both
    // `AllVIPTypes` and `NewestVIPs` by itself.
    kinds.insert(kinds.end(), std::ranges::find(all, first), all.end());
    return kinds;
}

} // namespace

const std::vector<SurvivorType>& AllVIPTypes()
{
    static const std::vector<SurvivorType> kinds = KindsFrom(Manager, kFirstCards);
    return kinds;
}

const std::vector<SurvivorType>& NewestVIPs()
{
    static const std::vector<SurvivorType> kinds = KindsFrom(Birdwatcher);
    return kinds;
}

const Engine::OrderedMap<SurvivorType, std::vector<VIPVariationDefinition>>& VIPVariations()
{
    static const auto catalogue = [] {
        Engine::OrderedMap<SurvivorType, std::vector<VIPVariationDefinition>> kinds;
        for (SurvivorType type : AllVIPTypes())
            kinds.Add(type, VariationsOf(type));
        return kinds;
    }();
    return catalogue;
}

int GetNextSurvivorID()
{
    // The first number handed out is 1, which leaves 0 to definitions that were never set up. The
    // count starts again with each run of the program.
    static int SurvivorIDCounter = 0;
    return ++SurvivorIDCounter;
}

bool IsVIPType(SurvivorType type)
{
    // `Normal` is in neither source of `AllVIPTypes`, so it has no catalogue entry and gives
    // false.
    return VIPVariations().contains(type);
}

bool IsNormalType(SurvivorType type)
{
    return type == Normal;
}

SurvivorDefinition GetSurvivorDefinition(const SurvivorVariation& variation)
{
    SurvivorDefinition look;
    // Filters out kinds without an entry before `at` looks them up. The untouched definition
    // returned here has `SurvivorID` 0 and both `IsNormal` and `IsVIP` set.
    if (!IsVIPType(variation.SurvivorType))
        return look;
    for (const VIPVariationDefinition& row : VIPVariations().at(variation.SurvivorType)) {
        // Gender and race together occur once per kind, so at most one row matches and one ID is
        // used.
        if (row.GenderID == variation.GenderID && row.RaceID == variation.RaceID)
            look.SetupAsVIP(row);
    }
    return look;
}

SurvivorDefinition GetSurvivorDefinition(SurvivorType type, int index)
{
    SurvivorDefinition look;
    // The index runs from 0 to 5, and `at` on the vector throws for anything else.
    look.SetupAsVIP(VIPVariations().at(type).at(index));
    return look;
}

} // namespace Island::SurvivorDefinitions
