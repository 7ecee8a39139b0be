/*
 * Picks the look of a survivor who is about to appear. A request for a VIP type is narrowed to the
 * variations the player has yet to rescue and then, unless preferences are ignored, to those that
 * even out the genders and races rescued so far; one of them is drawn at random. When there is
 * nothing to draw from, the answer is an ordinary survivor for the board or the island. The
 * balance rests on totals shared within the namespace, which UpdateVIPStats has to fill before the
 * two preference getters are read.
 */
#include "foundation/Utils.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

namespace Island::SurvivorDefinitions {
namespace {

constexpr int kNoPreference = 0;
constexpr double kMaleShareLow = 0.4;
constexpr double kMaleShareHigh = 0.6;
constexpr double kRaceShareHigh = 0.4;

int VIPGender1Total, VIPGender2Total;
int VIPRace1Total, VIPRace2Total, VIPRace3Total;

int CountRescued(int SurvivorVariation::*field, int value)
{
    return static_cast<int>(std::ranges::count(Utils::playerSave->RescuedVIPs, value, field));
}

/// The first with both the gender and the race; failing that, all that have one of them.
std::vector<SurvivorVariation> BestMatches(const std::vector<SurvivorVariation>& variations, int gender, int race)
{
    // Partial matches gathered so far are dropped when a full one turns up: with male and race 2
    // wanted, a male of race 1 is collected, but a later male of race 2 is returned alone.
    std::vector<SurvivorVariation> matches;
    for (const SurvivorVariation& variation : variations) {
        if (variation.GenderID == gender && variation.RaceID == race)
            return {variation};
        if (variation.GenderID == gender || variation.RaceID == race)
            matches.push_back(variation);
    }
    return matches;
}

std::vector<SurvivorVariation> MissingVariations(SurvivorType type)
{
    std::vector<SurvivorVariation> missing;
    for (const VIPVariationDefinition& row : VIPVariations().at(type)) {
        if (!Utils::HasVIPVariation(type, row.GenderID, row.RaceID))
            missing.push_back({type, row.GenderID, row.RaceID});
    }
    return missing;
}

SurvivorDefinition OrdinaryLook()
{
    return Utils::IsInGame() ? ChooseBoardLook(LevelSituation::Current()) : ChooseIslandLook();
}

SurvivorDefinition OneOf(const std::vector<SurvivorVariation>& variations)
{
    return variations.empty() ? OrdinaryLook() : GetSurvivorDefinition(Utils::random.Pick(variations));
}

} // namespace

SurvivorDefinition GetSurvivorDefinition(SurvivorType type, VIPPreferences preferences)
{
    if (!IsVIPType(type))
        return OrdinaryLook();
    const std::vector<SurvivorVariation> missing = MissingVariations(type);
    if (preferences == VIPPreferences::Ignore)
        return OneOf(missing);
    UpdateVIPStats();
    const std::vector<SurvivorVariation> preferred =
        BestMatches(missing, GetPreferredVIPGender(), GetPreferredVIPRace());
    // When no missing variation fits the preferences, any missing one will do.
    return OneOf(preferred.empty() ? missing : preferred);
}

SurvivorDefinition GetRandomRescuedVIPDefinition(SurvivorType type)
{
    return OneOf(Utils::GetRescuedVIPVariations(type));
}

SurvivorDefinition GetRandomRescuedVIPDefinition(SurvivorType type, int preferredGender, int preferredRace)
{
    // There is no fallback to the other rescued variations: without a match on gender or race, the
    // look is an ordinary one.
    return OneOf(BestMatches(Utils::GetRescuedVIPVariations(type), preferredGender, preferredRace));
}

void UpdateVIPStats()
{
    VIPGender1Total = CountRescued(&SurvivorVariation::GenderID, kMale);
    VIPGender2Total = CountRescued(&SurvivorVariation::GenderID, kFemale);
    VIPRace1Total = CountRescued(&SurvivorVariation::RaceID, 1);
    VIPRace2Total = CountRescued(&SurvivorVariation::RaceID, 2);
    VIPRace3Total = CountRescued(&SurvivorVariation::RaceID, 3);
}

int GetPreferredVIPGender()
{
    const double total = VIPGender1Total + VIPGender2Total;
    if (total == 0)
        return kNoPreference;
    // Two men and one woman give 0.67, above 0.6, so a woman is wanted; one of each gives 0.5 and
    // no preference.
    const double maleShare = VIPGender1Total / total;
    if (maleShare > kMaleShareHigh)
        return kFemale;
    return maleShare < kMaleShareLow ? kMale : kNoPreference;
}

int GetPreferredVIPRace()
{
    // Totals of 3, 1 and 1 put race 1 at 0.6, and the tie between the others goes to race 2, the
    // lower number. When two shares pass 0.4, the race tested first decides: 1, 1 and 0 give race
    // 3.
    const double total = VIPRace1Total + VIPRace2Total + VIPRace3Total;
    if (total == 0)
        return kNoPreference;
    // When one race has too large a share, the rarer of the other two is wanted.
    if (VIPRace1Total / total > kRaceShareHigh)
        return VIPRace2Total > VIPRace3Total ? 3 : 2;
    if (VIPRace2Total / total > kRaceShareHigh)
        return VIPRace1Total > VIPRace3Total ? 3 : 1;
    if (VIPRace3Total / total > kRaceShareHigh)
        return VIPRace1Total > VIPRace2Total ? 2 : 1;
    return kNoPreference;
}

} // namespace Island::SurvivorDefinitions
