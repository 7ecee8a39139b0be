#include "shell/Game_UILayout.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/FPS.h"
#include "foundation/widgets/LanguageToggle.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "level/board/GameBoard.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "match/Game.h"
#include "services/settings/InGameOptions.h"
#include "services/settings/SettingsScreen.h"
#include "services/title/TitleScreen.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/bars/Bars.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/hud/HudLayout.h"
#include "shell/hud/IslandProgressScreen.h"
#include "shell/hud/ObjectivesPopup.h"
#include "shell/prompts/MessageBox.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "shell/prompts/QuitScreen.h"
#include "shell/prompts/RateMeScreen.h"
#include "shell/prompts/SimpleDialogs.h"
#include "shell/prompts/TouristModeScreen.h"
#include "shell/rewards/RewardsLayout.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/offers/PurchaseSuccessScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesAnimation.h"
#include "shop/refills/BuyLivesScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/collection/VIPCollectedScreen.h"
#include "survivors/missions/MissionScreen.h"
#include "tools/testing/CaptureToolsLayout.h"
#include "tools/testing/TestModeAssets.h"

namespace Island {
namespace {

/// Puts a screen at its layer's depth.
template <class Screen>
Ref<Screen> At(float depth, Ref<Screen> screen)
{
    Utils::SetLocalZ(screen, depth);
    return screen;
}

Node& AddLayer(Node& root, std::string name, float depth)
{
    return root.AddChild(std::move(name), {0, 0, depth});
}

/// For the page after one whose screen has several layers, or moves forward by itself.
Node& AddRoomyPage(Node& dialogs, std::string name)
{
    constexpr float kRoom = 4;
    Node& page = ui::Page(dialogs, std::move(name));
    Utils::SetLocalZ(page, page.LocalPosition().z - kRoom);
    return page;
}

void PlaceSharedLayers()
{
    ObjectManager& objects = *Utils::objectManager;
    Utils::SetLocalZ(Utils::Device->Letterbox_Parent, Depth::kLetterbox);
    Utils::SetLocalZ(objects.Parent_UpperCenterUI, Depth::kBoardMessages);
    // The level's words over its board, such as the turns that are left, stand in front of all the level's own
    // interface and what flies to its counters, but behind the clouds: the sky that darkens the board for the offer
    // to continue, which may open as they rise, darkens them with it, and the offer comes in front of them. The words
    // stand forward of their holder by their own depth.
    if (Utils::game && Utils::game->TE_LoseConditionProgress)
        Utils::SetLocalZ(Utils::game->TE_LoseConditionProgress->Owner().Parent(),
                         Depth::kClouds + 0.5f - Game::kMessagePosition.z);
    Utils::SetLocalZ(objects.Parent_UIPerson, Depth::kOverBars);
    Utils::SetLocalZ(objects.Parent_GeneralUI, Depth::kOverBars);
    Utils::SetLocalZ(objects.Parent_GameOver, Depth::kPages - 0.5f);
}

/// Marked once the whole interface is built: an effect's randomness follows the order in which components are made,
/// and the marks, which draw nothing, should not change what the effects built before them do.
void MarkWordsOverTheBoard()
{
    if (!Utils::game)
        return;
    const ObjectManager& objects = *Utils::objectManager;
    ui::MayCover(
        *objects.Parent_GameTextEffects, Utils::game->gb->Owner(),
        "a move's praise rises over the board for a moment, past a VIP's tag too, which shows again as it goes");
    ui::MayCover(Utils::game->ComboCrateSparkleBurst->Owner(), *objects.Parent_GameTextEffects,
                 "a bonus crate's sparkles shower the board's top rows for a moment, and the points rising there");
}

void BuildBarWidgets(Game_UI& hub, const Bars& bars)
{
    using CounterType = ProgressCounter::CounterType;
    hub.GameModeUI = BuildGameModeUI(*bars.GameUpperLeft);
    hub.RescueSurvivorsCounter = BuildRescueSurvivorsCounter(*bars.GameUpperCenter);
    BuildPowerUpBar(hub);
    hub.PopulationCounter = BuildNavBarCounter(*bars.MapUpperCenter, CounterType::Population);
    hub.PopulationCounter->LinkedUILabel = BuildPopulationButton(*bars.MenuUpperRight, {-137, -46});
    hub.ValuableCounter = BuildNavBarCounter(*bars.MapUpperCenter, CounterType::Valuables);

    hub.InGameOptions = BuildInGameOptions(*bars.GameLowerLeft);
}

void BuildPages(Game_UI& hub, const Bars& bars)
{
    Node& root = hub.Owner();
    hub.TitleScreen = At(Depth::kTitle, BuildTitleScreen(root));

    At(Depth::kTutorial, BuildTutorialScreen(root));

    hub.CloudBackgroundScreen = At(Depth::kClouds, BuildCloudBackgroundScreen(root));
    hub.CloudBackgroundScreen->HiddenUnderTitleBar = {hub.UpperUI, hub.UpperUI_2, hub.UpperUI_3, hub.LowerUI};

    hub.ObjectivesPopup = At(Depth::kPages, BuildObjectivesPopup(root));

    hub.ContinueScreen = At(Depth::kPages, BuildContinueScreen(root, *hub.languageToggle));
    hub.GameOverScreen = At(Depth::kPages, BuildGameOverScreen(root, hub.CloudBackgroundScreen));

    hub.QuitScreen = At(Depth::kPages, BuildQuitScreen(root));

    hub.CollectionScreen = At(Depth::kPages, BuildCollectionScreen(root, bars, hub.CloudBackgroundScreen));

    hub.SettingsScreen = At(Depth::kPages, BuildSettingsScreen(root, hub.CloudBackgroundScreen));

    hub.ShopScreen = At(Depth::kPages, BuildShopScreen(root, bars, hub.CloudBackgroundScreen));
}

/// Each lies in front of those before it.
void BuildDialogs(Game_UI& hub, Node& dialogs, const Bars& bars)
{
    hub.IslandProgressScreen = BuildIslandProgressScreen(dialogs);

    hub.MissionScreen = BuildMissionScreen(dialogs);

    BuildLeaderboardScoreScreen(hub, dialogs);
    hub.NewDailyChallengeScreen = BuildNewDailyChallengeScreen(dialogs);
    hub.TouristModeScreen = BuildTouristModeScreen(dialogs);

    hub.DailyChallengeScreen = BuildDailyChallengeScreen(dialogs, bars);
    hub.EventScreen = BuildEventScreen(dialogs, bars);

    hub.BuyLivesScreen = BuildBuyLivesScreen(dialogs, bars);
    // Just in front of the pop-up that they come out of, and behind every dialog that may open while they fly, such
    // as the question on leaving.
    hub.BuyLivesAnimation = BuildBuyLivesAnimation(dialogs, bars);

    hub.BuildingSelectScreen = BuildBuildingSelectScreen(ui::Page(dialogs, "Choosers"));

    hub.BalloonOfferScreen = BuildBalloonOfferScreen(AddRoomyPage(dialogs, "BalloonOffer"));

    hub.VIPCollectedScreen = BuildVIPCollectedScreen(dialogs, bars);

    hub.BuyPowerUpScreen = BuildBuyPowerUpScreen(ui::Page(dialogs, "PowerUpPurchase"));

    BuildNotEnoughDiamondsDialog(hub, AddRoomyPage(dialogs, "NotEnoughDiamonds"));
    hub.NewEventScreen = BuildNewEventScreen(dialogs);
    hub.NotificationScreen = BuildNotificationScreen(dialogs);
    hub.RateMeScreen = BuildRateMeScreen(dialogs);

    hub.PurchaseSuccessScreen = Utils::purchaseSuccessScreen = BuildPurchaseSuccessScreen(dialogs);

    hub.MessageBox = Utils::messageBox = BuildMessageBox(dialogs);
    BuildQuitAppScreen(hub, dialogs);
    BuildUpdateRequiredScreen(hub, dialogs);
}

void BuildOverlays(Game_UI& hub)
{
    Node& root = hub.Owner();
    BuildRewardEffects(hub);

    hub.NewGameBackground_Blocking = ui::Blocker(AddLayer(root, "Loading", Depth::kCelebration));
    hub.NewGameBackground_Blocking->SetActive(false);

    hub.testModeAssets = BuildTestModeAssets(AddLayer(root, "DeveloperTools", Depth::kDeveloperTools));

    BuildFPS(root);
}

} // namespace

Ref<Game_UI> BuildGame_UI(const Stage& stage)
{
    Node& root = stage.Interface->AddChild("Game_UI");
    const auto hub = root.Add<Game_UI>();
    hub->languageToggle = root.Add<LanguageToggle>();
    PlaceSharedLayers();

    const Bars bars = BuildBars(*hub);
    BuildBarWidgets(*hub, bars);
    BuildPages(*hub, bars);
    BuildDialogs(*hub, AddLayer(root, "Dialogs", Depth::kDialogs), bars);
    BuildOverlays(*hub);
    BuildCaptureTools(stage, *hub);
    MarkWordsOverTheBoard();
    return hub;
}

} // namespace Island
