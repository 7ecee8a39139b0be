/*
 * Fills in a definition as a VIP from a catalogue row, or as an ordinary survivor from three
 * sprite names. Either setup takes a new `SurvivorID`, so dressing the same definition again makes
 * it a different person.
 */
#include "survivors/SurvivorDefinitions.h"

namespace Island {

void SurvivorDefinition::SetupAsVIP(const VIPVariationDefinition& row)
{
    SurvivorID = SurvivorDefinitions::GetNextSurvivorID();
    SurvivorType = row.SurvivorType;
    Variation = SurvivorVariation{row.SurvivorType, row.GenderID, row.RaceID};
    IsNormal = false;
    IsVIP = true;
    IsPenguin = false;
    BodySprite = row.BodySprite;
    HeadSprite = row.HeadSprite;
    HairSprite = row.HairSprite;
    Silhouette = row.Silhouette;
    LargeSpriteAtlasID = row.LargeSpriteAtlasID;
}

// Leaves `Variation`, `Silhouette` and `LargeSpriteAtlasID` as they are; in a fresh definition
// these hold their defaults.
void SurvivorDefinition::SetupAsNormal(std::string bodySprite, std::string headSprite, std::string hairSprite)
{
    SurvivorID = SurvivorDefinitions::GetNextSurvivorID();
    SurvivorType = SurvivorDefinitions::SurvivorType::Normal;
    IsNormal = true;
    IsVIP = false;
    IsPenguin = false;
    BodySprite = std::move(bodySprite);
    HeadSprite = std::move(headSprite);
    HairSprite = std::move(hairSprite);
}

} // namespace Island
