#pragma once

#include "survivors/SurvivorVariation.h"

#include <optional>
#include <string>

namespace Engine {
class Sprite;
}

namespace Island {

/// The pictures of one variation of a VIP kind: a row of the catalogue.
struct VIPVariationDefinition {
    SurvivorDefinitions::SurvivorType SurvivorType = SurvivorDefinitions::SurvivorType::Normal;
    int GenderID = SurvivorDefinitions::kMale;
    int RaceID = 1;
    std::string BodySprite;
    std::string HeadSprite;
    std::string HairSprite;
    std::string Silhouette; ///< Stands for the kind on its card until one is rescued.
    int LargeSpriteAtlasID = 1;
};

/// How one person looks, wherever they are drawn. It is copied freely: `SurvivorID` tells people apart.
struct SurvivorDefinition {
    int SurvivorID = 0;
    SurvivorDefinitions::SurvivorType SurvivorType = SurvivorDefinitions::SurvivorType::Normal;
    std::optional<SurvivorVariation> Variation; ///< VIPs only.
    std::string HairSprite;                     ///< A penguin's hat. Empty hides the layer.
    std::string HeadSprite;                     ///< Empty hides the layer.
    std::string BodySprite;
    bool IsNormal = true; ///< Both flags are set until one of the setups has run.
    bool IsVIP = true;
    std::string Silhouette;
    int LargeSpriteAtlasID = 1;
    bool IsPenguin = false;

    void SetupAsVIP(const VIPVariationDefinition& row);
    void SetupAsNormal(std::string bodySprite, std::string headSprite, std::string hairSprite);
    /// By chance a hat replaces the hair: one of the running event, or on the island one of the player's statues.
    void SetupAsPenguin(std::string bodySprite, std::string headSprite, std::string hairSprite, bool isHomeIsland);

    /// Dresses a figure. A small one keeps the collection that its sprites already use.
    void SetSprites(Engine::Sprite& body, Engine::Sprite& head, Engine::Sprite& hair, bool isSwimming,
                    bool isLarge) const;

    ENGINE_RECORD(SurvivorDefinition, SurvivorID, SurvivorType, Variation, HairSprite, HeadSprite, BodySprite, IsNormal,
                  IsVIP, Silhouette, LargeSpriteAtlasID, IsPenguin);
};

} // namespace Island
