// The way into the shop and back, the hub's own small dialogs, and what follows a celebration.

#include "engine/input/Button.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/WorldScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/screen/Neighbours.h"
#include "island_catalogue/TileDetail.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "match/Game.h"
#include "progress/RescuedSurvivors.h"
#include "services/KestruneUtils.h"
#include "services/settings/InGameOptions.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Clouds.h"
#include "shell/Depth.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/prompts/QuitScreen.h"
#include "shell/tutorial/TutorialMessage.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"
#include "survivors/collection/VIPCollectedScreen.h"

namespace Island {
namespace {

using GameScreen = Game_UI::GameScreen;
using TileDetail = Game_UI::TileDetail;

constexpr float kTutorialAfterUnlockDelay = 1;
constexpr float kStepBackSeconds = 0.2f;

/// The pop-ups that the dialog for more diamonds may open over. Their titles and close buttons would stand out
/// around its edges, so while it is open they step out of sight, still open for the purchase that waits.
std::array<Ref<DialogPopup>, 2> PopupsUnderMoreDiamonds(const Game_UI& hub)
{
    return {hub.BuyPowerUpScreen->popupScript, hub.BuyLivesScreen->popupDialog};
}

/// Over the continue offer the dialog hides its panel and Play on, but the Give up button under them would show,
/// dimmed, below the dialog's foot as if it were the dialog's own: it too steps out of sight while the dialog is open.
Node& GiveUpUnderMoreDiamonds(const Game_UI& hub)
{
    return hub.ContinueScreen->ContinueScreen_EndButton->Owner();
}

bool ShopIsOpen(const Game_UI& hub)
{
    return hub.ShopScreen->IsActive();
}

/// How long the shop's title bar takes to slide away.
constexpr float kShopTitleBarSeconds = 0.5f;

Routine ReopenCalendarAfterShop()
{
    co_await Seconds(kShopTitleBarSeconds);
    // Meanwhile the player may have gone on to something else, such as another screen or a level.
    const Game_UI& hub = *Utils::gameUI;
    if (hub.IsADialogOpen() || hub.IsLoadingLevel() || Utils::IsInGame())
        co_return;
    Utils::gameUI->DailyChallengeScreen->Show(false, true);
}

/// Returns what is still to come back, if anything.
RoutineHandle ReopenAfterShop(Game_UI& hub, GameScreen screen)
{
    switch (screen) {
    case GameScreen::BuyLivesScreen: hub.BuyLivesScreen->Show(true, false, true); break;
    case GameScreen::BuyPowerUpScreen:
        hub.BuyPowerUpScreen->Show(hub.BuyPowerUpScreen->SelectedPowerUp, true, {});
        break;
    case GameScreen::BuildingSelectScreen: hub.BuildingSelectScreen->ReopenSelectorScreenAfterShop(); break;
    case GameScreen::DecorationSelectScreen: hub.BuildingSelectScreen->ReopenDecorationScreenAfterShop(); break;
    // The calendar rises to just below the top bar, so it waits for the shop's title bar to slide away first.
    case GameScreen::DailyChallengeScreen: return hub.StartRoutine(ReopenCalendarAfterShop());
    case GameScreen::ContinueScreen: // It has stayed open behind the clouds.
    case GameScreen::None: break;
    }
    return {};
}

Clouds CloudsWithoutShop([[maybe_unused]] const Game_UI& hub)
{
    if (hub.GameOverScreen->IsActive())
        return Clouds::Closed;
    if (hub.ContinueScreen->IsActive())
        return Clouds::SkyOnly_Dark;
    return Clouds::Opened;
}

/// Puts a new home on the island, or else goes on with whatever the unlock had interrupted.
void FollowUpUnlock(Game_UI& hub, TileDetail unlocked)
{
    WorldScreen& island = *Utils::worldScreen;
    switch (unlocked) {
    case TileDetail::Tree2: island.StartRoutine(island.ShowDecorationTutorial()); return;
    case TileDetail::HanokHouse:
    case TileDetail::MinkaHouse:
    case TileDetail::LogCabin:
    case TileDetail::PenguinLodge:
        island.ReplaceDetail(island.GetPrimaryResidenceTile(), unlocked, false, true);
        return;
    case TileDetail::MayorHouseE:
    case TileDetail::MayorHouseF:
        if (!island.MayorsHouse)
            break;
        island.ReplaceDetail(island.MayorsHouse, unlocked, false, true);
        return;
    default: break;
    }

    if (hub.EventScreen->WaitingForDecorationUnlock) {
        hub.EventScreen->ContinueUpdatingProgress();
        return;
    }

    island.ChangeState(WorldScreen::MapState::Idle, false);
    hub.ShowMenuUI(false, true);
}

} // namespace

void Game_UI::ShowShopScreen(bool show, bool ingame, bool animate, ShopPage page, GameScreen launchingPage)
{
    shopAway.Stop();
    shopCoversCounter.Stop();
    if (show) {
        // Its balance counts at once what is still flying to the island's counter, out of sight once the sky covers.
        shopCoversCounter = StartRoutine(LandDiamondsUnderShop(animate ? SkyCoversSeconds() : 0));
        screenThatLaunchedShop = ShopIsOpen(*this) ? GameScreen::None : launchingPage;
        KestruneUtils::LogEvent("Nav_ShowShopScreen", "Lauching_Page", EnumName(launchingPage), true, true);
        if (animate) {
            CloudBackgroundScreen->BarsGoWithTheSky = ingame;
            CloudBackgroundScreen->ChangeDisplayState(Clouds::Closed, true, CloudBackgroundScreen::TitleBarType::Shop,
                                                      1, true);
        }
    } else if (animate) {
        shopAway = StartRoutine(FollowShopAway());
    } else {
        ComeBackFromShop();
    }

    if (show)
        PlaceEndScreens(true);
    ShopScreen->Show(show, page, ingame, animate);
}

Routine Game_UI::LandDiamondsUnderShop(float after)
{
    if (after > 0)
        co_await Seconds(after);
    LandDiamondsOnMenuCounter();
}

void Game_UI::ComeBackFromShop()
{
    PlaceEndScreens(false);
    calendarAfterShop = ReopenAfterShop(*this, std::exchange(screenThatLaunchedShop, GameScreen::None));
    if (std::exchange(EventScreen->ReopensAfterShop, false))
        EventScreen->Show();
}

void Game_UI::ComeBackWithTheSky()
{
    ComeBackFromShop();
    MoveClouds(CloudsWithoutShop(*this));
}

void Game_UI::SettleShopLeaving()
{
    ShopScreen->LeaveWithoutWaiting();
    if (!shopAway.IsRunning())
        return;
    shopAway.Stop();
    ComeBackWithTheSky();
}

void Game_UI::PlaceEndScreens(bool behindShop)
{
    for (const NodeArg screen : {NodeArg(ContinueScreen), NodeArg(GameOverScreen)})
        Utils::SetLocalZ(screen, behindShop ? Depth::kBehindClouds : Depth::kPages);
}

Routine Game_UI::FollowShopAway()
{
    // The page fades away on the closed sky, before the sky clears and what it had covered comes back: the island, the
    // end of a level that waits behind it, or the screen that it was opened from, which would otherwise stand under
    // the shop's title bar while it is still there. The page first waits for its free diamonds to land.
    while (ShopScreen->FreeDiamondsInFlight())
        co_await Seconds(0);
    co_await Seconds(ShopScreen::kPageLeaveSeconds);
    if (!ShopIsOpen(*this))
        ComeBackWithTheSky();
}

void Game_UI::HideScreenThatCanShowTheShop()
{
    // What the shop was opened from comes back first, as it did when the shop closed at once.
    SettleShopLeaving();
    EventScreen->ReopensAfterShop = false;
    EventScreen->Hide(false);
    DailyChallengeScreen->Hide(false, false);

    SettingsScreen->Hide(false);
}

void Game_UI::DeselectAllGameUI(bool playSound, bool hideFullScreensToo)
{
    InGameOptions->Minimise(true);
    if (Utils::game)
        // The board takes no touch until it is back, so it comes back no slower than it made room.
        Utils::game->KeepBoardAbove(RoomFor::Options, std::nullopt, InGameOptions::kBoardReturnSpeed);
    DeselectSpecialPowerButtons(playSound);
    if (!hideFullScreensToo)
        return;
    QuitScreen->Hide(false);
    if (ShopIsOpen(*this))
        ShowShopScreen(false, true, false);
}

void Game_UI::ShowNotEnoughDiamondsDialog(bool isContinue)
{
    NotEnoughDiamondsLabel->SetLocalisationTerm(isContinue ? "Shop/NotEnoughDiamondsToContinue"
                                                           : "Shop/NotEnoughDiamonds");
    NotEnoughDiamondsDialog->Open(true);
    // They shrink away as the dialog grows over them, rather than vanish under its rising backdrop.
    for (const Ref<DialogPopup>& popup : PopupsUnderMoreDiamonds(*this))
        popup->StepAside(kStepBackSeconds);
    if (isContinue) {
        Node& giveUp = GiveUpUnderMoreDiamonds(*this);
        Tween::Cancel(giveUp);
        Tween::Scale(giveUp, 0, kStepBackSeconds).Ease(Ease::InBack);
    }
}

void Game_UI::CloseNotEnoughDiamondsDialog()
{
    NotEnoughDiamondsDialog->Close(true);
    for (const Ref<DialogPopup>& popup : PopupsUnderMoreDiamonds(*this))
        popup->StepBack(kStepBackSeconds);
    if (Node& giveUp = GiveUpUnderMoreDiamonds(*this); giveUp.LocalScale().x < 1)
        Tween::Scale(giveUp, 1, kStepBackSeconds).Ease(Ease::OutBack);
}

void Game_UI::ShowUpdateRequiredScreen(std::string_view currentVersion, std::string_view saveVersion)
{
    UpdateRequiredDescriptionLabel->SetText(
        Localisation::Get("Label/UpdateRequiredDescription", saveVersion, currentVersion));
    UpdateRequiredScreen->OpenSlower(true);
}

void Game_UI::ShowLeaderboardScoreScreen(bool isExactPoints, int points)
{
    LeaderboardScoreScreen_PointsLabel->SetText(Localisation::Get(
        isExactPoints ? "GameOver/LeaderboardPoints1" : "GameOver/LeaderboardPoints2", Culture::Grouped(points)));
    LeaderboardScoreScreen->OpenSlower(true);
}

void Game_UI::CloseVIPCollectedScreen()
{
    VIPCollectedScreen->Hide(true);
    if (Utils::GetRescuedVIPCount() < 2) {
        Utils::tutorialScreen->ShowTutorial(TutorialMessage::VIPFirstRescue1);
        return;
    }
    ShowMenuUI();
    Utils::worldScreen->StartRoutine(Utils::worldScreen->UnloadSurvivors());
}

void Game_UI::CloseBuildingUnlockScreen()
{
    auto& chooser = *BuildingSelectScreen;
    if (!chooser.NextUnlockDetails.empty()) {
        TileDetails waiting = std::exchange(chooser.NextUnlockDetails, {});
        const TileDetail next = waiting.front();
        waiting.erase(waiting.begin());
        GiveReward_DecorationFullCelebration(TileDetails{next}, next, std::move(waiting));
        return;
    }

    if (const auto step = std::exchange(chooser.NextTutorialMessage, TutorialMessage::None);
        step != TutorialMessage::None) {
        HideNavBar();
        Utils::Device->ShowLetterBox(true);
        Neighbours::ShowTutorialWithDelay(step, kTutorialAfterUnlockDelay);
    } else {
        FollowUpUnlock(*this, chooser.TutorialDetail);
    }
    chooser.HideBuildingSelectorDialog(false);
}

} // namespace Island
