#include "island/choosers/UnlockBuildingScreen.h"

#include "engine/core/Strings.h"
#include "engine/render/ClipArea.h"
#include "engine/text/Localisation.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

constexpr const char* kRequiredVIPs = "25";
/// The figure is drawn at the board's size.
constexpr float kFigureScale = 3;
constexpr Vec2 kStage{380, 220};
/// The stage's lip, inside its picture.
constexpr Vec2 kStageRim{3, 3};

/// The VIP's own building, by the name that the choosers give it; the VIP's name when no building draws it.
std::string BuildingTitle(const SurvivorDefinition& survivor, HomeIslandDefinitions::TileType buildingType)
{
    const HomeIslandDefinitions::TileDetail building = HomeIslandDefinitions::GetVIPsBuilding(survivor.SurvivorType);
    if (buildingType == HomeIslandDefinitions::TileType::SpecialBuilding &&
        building != HomeIslandDefinitions::TileDetail::None)
        return HomeIslandDefinitions::GetTileDetail_Name(building);
    return SurvivorDefinitions::GetVIPName(survivor.SurvivorType, false);
}

} // namespace

void UnlockBuildingScreen::Awake()
{
    CloseButton->Clicked.Subscribe(this, [this](Button&) { Hide(true); });
}

void UnlockBuildingScreen::Show(const SurvivorDefinition& survivor, HomeIslandDefinitions::TileType buildingType)
{
    BuildingName->SetText(BuildingTitle(survivor, buildingType));
    PersonSprite->Setup(survivor, false, false);
    const std::string requirement = Strings::Replace(Localisation::Get("Building/Requirement"), "[VIPNamePlural]",
                                                     SurvivorDefinitions::GetSurvivorNamePlural(survivor.SurvivorType));
    BuildingDescription->SetText(Strings::Replace(requirement, "[VIPCount]", kRequiredVIPs));
    dialog->Open(true);
}

void UnlockBuildingScreen::Hide(bool animate)
{
    dialog->Close(animate);
}

Ref<UnlockBuildingScreen> BuildUnlockBuildingScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "UnlockBuildingScreen", {440, 500});
    const auto screen = root.Add<UnlockBuildingScreen>();
    screen->dialog = dialog;
    screen->BuildingName = ui::Title(window);
    screen->CloseButton = ui::CloseButton(window, "UnlockBuilding_CloseButton")->Button;

    const auto stage = ui::Inset(window, {0, 70}, kStage);
    // The rays are wider than the stage is tall: they end at its rim rather than shine over the panel and the title.
    Node& light = ui::Group(stage, "Light");
    light.Add<ClipArea>(Rect::Around({0, 0}, kStage - 2.0f * kStageRim));
    ui::Rays(light, {0, 10}, 300, ui::kYellow.WithAlpha(0.35f));
    Node& figure = ui::Group(stage, "VIP", {0, -86});
    figure.SetLocalScale(kFigureScale);
    screen->PersonSprite = BuildPerson(figure);
    screen->BuildingDescription = ui::Label(window, {0, -150}, ui::kBody.Box(380, 150));
    return screen;
}

} // namespace Island
