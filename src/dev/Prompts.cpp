/*
 * Opens a pop-up of the game by a short name, for staging it on demand. OpenPrompt looks the name
 * up in one constant table, whose entries each hold a function that takes the game's UI and shows
 * one pop-up with fixed sample values. Most entries call a screen directly, while the `bought_`
 * ones go through the purchase handler and so change the player's progress as a payment would. The
 * game's UI must exist before the call.
 */
#include "dev/Prompts.h"

#include "dev/Player.h"
#include "foundation/Utils.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/choosers/UnlockBuildingScreen.h"
#include "island_catalogue/TileDetail.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "shell/prompts/RateMeScreen.h"
#include "shell/prompts/TouristModeScreen.h"
#include "shop/IAPDefinitions.h"
#include "survivors/SurvivorDefinitions.h"

#include <ranges>

namespace Dev {
namespace {

using namespace Island;
using enum IAPDefinitions::ProductType;
using Asking = NotificationScreen::PromptType;
using Item = HomeIslandDefinitions::TileDetail;

// Names a fixed survivor and tile type, so that the pop-up opens without a building having been
// chosen. The screen is reached through the building chooser, unlike those that hang directly on
// the hub.
void ShowBuildingRequirement(Game_UI& hub)
{
    hub.BuildingSelectScreen->UnlockBuildingScreen->Show(
        SurvivorDefinitions::GetSurvivorDefinition(SurvivorDefinitions::SurvivorType::PizzaDude),
        HomeIslandDefinitions::TileType::SpecialBuilding);
}

// `type` must have a definition, since the pointer found is dereferenced at once.
const IAPDefinition& Offer(IAPDefinitions::ProductType type)
{
    return *IAPDefinitions::GetIAPDefinition(type);
}

/// As the store hands over a payment: the product is granted and thanked for with its contents, as in play, and a
/// building is presented afterwards.
template <IAPDefinitions::ProductType type>
void Buy(Game_UI&)
{
    // Passed as a new purchase and not a restored one. The hub is not needed here; Buy takes it
    // only to fit Prompt::Open, and the product is a template argument because a plain function
    // pointer cannot carry one.
    Utils::HandleIAPPurchase(Offer(type).ProductID, /*restoredPurchase=*/false);
}

/// Where a damaged store is kept on a desktop, as long as such a path usually is.
constexpr const char* kDamagedCopy = "/home/player/.local/share/vorrabel/preferences.db.damaged";

// One row of the table. `Open` is a plain function pointer, so a row may use a function or a
// lambda without captures, and the table can be constexpr. Any value that a pop-up needs has to be
// written into its row.
struct Prompt {
    std::string_view Name;
    void (*Open)(Game_UI&);
};

// clang-format off
constexpr Prompt kPrompts[] = {
    {"rate",               [](Game_UI& hub) { hub.RateMeScreen->Show(); }},
    {"notifications",      [](Game_UI& hub) { hub.NotificationScreen->Show(Asking::RestoreLives); }},
    {"tourists",           [](Game_UI& hub) { hub.TouristModeScreen->Show(); }},
    {"event",              [](Game_UI& hub) { hub.NewEventScreen->Show("", false); }},
    {"daily",              [](Game_UI& hub) { hub.NewDailyChallengeScreen->Show(); }},
    {"score",              [](Game_UI& hub) { hub.ShowLeaderboardScoreScreen(true, 1234); }},
    {"update",             [](Game_UI& hub) { hub.ShowUpdateRequiredScreen("1.0", "2.0"); }},
    {"message",            [](Game_UI& hub) { hub.MessageBox->ShowSmallMessage("Label/ProgressDeleted"); }},
    {"cannot_save",        [](Game_UI& hub) { hub.MessageBox->ShowNotice("Message/CannotSave"); }},
    {"unreadable_save",    [](Game_UI& hub) { hub.MessageBox->ShowSaveUnreadable(kDamagedCopy); }},
    {"unlock",             [](Game_UI& hub) { hub.MessageBox->ShowUnlockBuilding(500); }},
    {"building_requirement", ShowBuildingRequirement},
    {"replace_building",   [](Game_UI& hub) { hub.MessageBox->ShowReplaceBuilding(false); }},
    {"replace_decoration", [](Game_UI& hub) { hub.MessageBox->ShowReplaceDecoration(Item::Tree1); }},
    {"bought_diamonds",    Buy<Diamonds3>},
    {"bought_bundle",      Buy<Bundle3>},
    {"bought_building",    Buy<PenguinLodge>},
    {"bought_trader",      Buy<Trader>},
};
// clang-format on

} // namespace

void OpenPrompt(const std::string& name)
{
    // Tested before the name, so a call that comes too early fails with this message even when the
    // name is wrong too.
    if (!Utils::gameUI)
        throw Failure("the game has not begun");
    // The whole name must match, upper and lower case included: "rate" is found, "Rate" is not. If
    // two rows shared a name, the first would win.
    const auto prompt = std::ranges::find(kPrompts, name, &Prompt::Name);
    if (prompt == std::end(kPrompts)) {
        // The list is built from the table itself, so a new row shows up here without further
        // work.
        throw Failure(fmt::format("there is no such pop-up; these exist: {}",
                                  fmt::join(kPrompts | std::views::transform(&Prompt::Name), " ")));
    }
    prompt->Open(*Utils::gameUI);
}

} // namespace Dev
