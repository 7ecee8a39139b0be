#pragma once

#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"
#include "survivors/SurvivorDefinition.h"

namespace Engine {
class Button;
}

namespace Island {

class DialogPopup;
class OutlinedText;
class Person;

/// Names a VIP's building, the VIPs that it takes and what it brings. Only the driver opens it at present.
class UnlockBuildingScreen : public Component {
public:
    void Show(const SurvivorDefinition& survivor, HomeIslandDefinitions::TileType buildingType);
    void Hide(bool animate);

    Ref<DialogPopup> dialog;
    Ref<Person> PersonSprite;
    Ref<OutlinedText> BuildingName;
    Ref<OutlinedText> BuildingDescription;
    /// Closes the dialog by itself, as no other screen leads here.
    Ref<Button> CloseButton;

protected:
    void Awake() override;
};

Ref<UnlockBuildingScreen> BuildUnlockBuildingScreen(Node& parent);

} // namespace Island
