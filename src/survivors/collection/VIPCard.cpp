/*
 * Fills one collection card from a kind of VIP and, where there is one, a particular rescue. Setup
 * settles which rescue and definition the card stands for and hands over to Refresh, which chooses
 * between portrait and silhouette.
 */
#include "survivors/collection/VIPCard.h"

#include "engine/render/Sprite.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/widgets/OutlinedText.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

namespace Island {

using SurvivorDefinitions::GetSurvivorDefinition;

void VIPCard::Setup(SurvivorDefinitions::SurvivorType type, std::optional<SurvivorVariation> variation,
                    bool completedCollection)
{
    completeCollection = completedCollection;
    // Stays empty when the kind has no rescue either, which is what leads Refresh to the
    // silhouette.
    sv = variation ? variation : Utils::GetRescuedVIPVariationByIndex(type, 0);
    def = sv ? GetSurvivorDefinition(*sv) : GetSurvivorDefinition(type, SurvivorDefinitions::VIPPreferences::Ignore);
    Refresh();
}

void VIPCard::Refresh()
{
    unlocked = sv && Utils::IsVIPUnlocked(def.SurvivorType);
    NewLabel->SetActive(sv && !sv->SeenOnCollectionScreen);
    VIP->SetActive(unlocked);
    Silhouette->SetActive(!unlocked);

    // `unlocked` implies that `sv` holds a value, so it may be dereferenced in this branch.
    if (unlocked) {
        const bool isFemale = sv->GenderID == SurvivorDefinitions::kFemale;
        VIP->Setup(def, false, true);
        VIPNameLabel->SetLocalisationTerm(fmt::format("VIP/{}{}", def.SurvivorType, isFemale ? "_Female" : ""));
        Background->SetSprite(completeCollection ? "card_gold_bg_full" : "card_blue_bg_full");
        return;
    }
    VIPNameLabel->SetLocalisationTerm("VIP/Unknown");
    Background->SetSprite("card_grey_bg_full");
    // Without a variation in the definition the silhouette keeps the sprite it had.
    if (def.Variation)
        Silhouette->SetSprite(ObjectManager::GetLargeCharacterSpriteCollection(def.LargeSpriteAtlasID), def.Silhouette);
}

void VIPCard::HideNewLabel()
{
    NewLabel->SetActive(false);
}

} // namespace Island
