#include "island/choosers/UnlockBuildingScreen.h"

#include "engine/text/Localisation.h"
#include "foundation/people/Person.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {

void UnlockBuildingScreen::Show(const SurvivorDefinition& survivor, HomeIslandDefinitions::TileType buildingType)
{
    constexpr int kRequiredVIPs = 25;
    BuildingName->SetText(std::string(EnumName(buildingType)));
    PersonSprite->Setup(survivor, false, false);
    BuildingDescription->SetText(Localisation::Get("Building/Requirement", kRequiredVIPs,
                                                   SurvivorDefinitions::GetSurvivorNamePlural(survivor.SurvivorType)));
    dialog->Open(true);
}

void UnlockBuildingScreen::Hide(bool animate)
{
    dialog->Close(animate);
}

} // namespace Island
