// There is no stack of screens: each is asked whether it is open, in a fixed order.

#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/Dialogs.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/SaveUtils.h"
#include "services/VideoAds.h"
#include "services/settings/SettingsScreen.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/hud/IslandProgressScreen.h"
#include "shell/prompts/MessageBox.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "shell/prompts/RateMeScreen.h"
#include "shell/prompts/TouristModeScreen.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/offers/PurchaseSuccessScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/collection/VIPCollectedScreen.h"
#include "survivors/missions/MissionScreen.h"

#include <span>

namespace Island {
namespace {

/// How the hub deals with one screen.
struct Screen {
    bool (*IsOpen)(const Game_UI&) = [](const Game_UI&) { return false; };
    /// What the back key does. Without one it does nothing, and reaches nothing further back.
    void (*GoBack)(Game_UI&) = nullptr;
    /// Gets it out of the way of something else.
    void (*Dismiss)(Game_UI&) = nullptr;
};

/// A dialog that is already closing counts as closed.
bool Showing(const auto& screen)
{
    if (!screen->IsActive())
        return false;
    const Ref<DialogOpener> dialog = screen->Owner().template Get<DialogOpener>();
    return !dialog || !dialog->IsClosing();
}

/// Still on screen, but on its way out.
bool Going(const auto& screen)
{
    return screen->IsActive() && !Showing(screen);
}

constexpr Screen kMessage{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.MessageBox); },
    .GoBack = [](Game_UI& hub) { hub.MessageBox->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.MessageBox->Hide(false); },
};
constexpr Screen kRating{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.RateMeScreen); },
    .GoBack = [](Game_UI& hub) { hub.HandleRateMeClose(Utils::RateMeOption::Cancel); },
    .Dismiss = [](Game_UI& hub) { hub.RateMeScreen->Hide(false); },
};
constexpr Screen kNotifications{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.NotificationScreen); },
    .GoBack = [](Game_UI& hub) { hub.NotificationScreen->Hide(true, false); },
};
constexpr Screen kNewEvent{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.NewEventScreen); },
    .GoBack = [](Game_UI& hub) { hub.NewEventScreen->Hide(true, true); },
    .Dismiss = [](Game_UI& hub) { hub.NewEventScreen->Hide(false, false); },
};
constexpr Screen kNewDailyChallenge{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.NewDailyChallengeScreen); },
    .GoBack = [](Game_UI& hub) { hub.NewDailyChallengeScreen->Hide(true, false); },
};
constexpr Screen kTouristMode{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.TouristModeScreen); },
    .GoBack = [](Game_UI& hub) { hub.TouristModeScreen->Hide(true); },
};
constexpr Screen kNotEnoughDiamonds{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.NotEnoughDiamondsDialog); },
    .GoBack = [](Game_UI& hub) { hub.CloseNotEnoughDiamondsDialog(); },
};
constexpr Screen kLeaderboardScore{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.LeaderboardScoreScreen); },
    .GoBack = [](Game_UI& hub) { hub.LeaderboardScoreScreen->Close(true); },
};
constexpr Screen kQuitApp{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.QuitAppScreen); },
    .GoBack = [](Game_UI& hub) { hub.QuitAppScreen->Close(true); },
    .Dismiss = [](Game_UI& hub) { hub.QuitAppScreen->Close(false); },
};
constexpr Screen kUpdateRequired{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.UpdateRequiredScreen); },
};
constexpr Screen kIslandProgress{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.IslandProgressScreen); },
    .GoBack = [](Game_UI& hub) { hub.IslandProgressScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.IslandProgressScreen->Hide(false); },
};
constexpr Screen kGameOver{
    .IsOpen = [](const Game_UI& hub) { return hub.GameOverScreen->IsActive(); },
};
constexpr Screen kGuide{
    .IsOpen = [](const Game_UI&) { return Utils::tutorialScreen->guideIsVisible; },
};
/// A step whose guide is yet to come in, or a lesson's hand: the back key waits for them as it does for the guide,
/// rather than ask whether to quit under a step that would then cover the question's buttons.
constexpr Screen kLesson{
    .IsOpen = [](const Game_UI&) { return Utils::tutorialScreen->LessonIsOnShow(); },
};
/// The guide and its bubble on their way out, as after a pick among the buildings for a new site; and a card, chooser
/// or sheet of the island still sliding or shrinking away. The back key waits for them, rather than ask whether to
/// quit over them.
constexpr Screen kGuideLeaving{
    .IsOpen = [](const Game_UI&) { return Utils::tutorialScreen->GuideIsLeaving(); },
};
constexpr Screen kIslandClosing{
    .IsOpen =
        [](const Game_UI& hub) {
            return hub.BuildingSelectScreen->IsClosing() || hub.BalloonOfferScreen->pullUpDialog->IsClosing() ||
                   hub.EventScreen->dialog->IsClosing() || hub.DailyChallengeScreen->dialog->IsClosing() ||
                   hub.ShopScreen->IsTraderOfferClosing();
        },
};
/// A mission's card or the island's progress shrinking away, and the settings' page fading before its clouds part.
/// The back key waits for them, rather than ask whether to quit over them.
constexpr Screen kMenusClosing{
    .IsOpen =
        [](const Game_UI& hub) {
            return Going(hub.MissionScreen) || Going(hub.IslandProgressScreen) || hub.SettingsScreen->IsLeaving();
        },
};
/// The lives pop-up shrinking away, as after a refill or a watched video, while its hearts come out of it.
constexpr Screen kLivesClosing{
    .IsOpen = [](const Game_UI& hub) { return hub.BuyLivesScreen->popupDialog->IsClosing(); },
};
/// As a page of the sky, such as the VIP collection, is closed, the clouds part onto the island. The back key waits
/// for the island, rather than ask whether to quit over the sky.
constexpr Screen kSkyParting{
    .IsOpen = [](const Game_UI& hub) { return hub.CloudBackgroundScreen->IsParting(); },
};
/// A prize's diamonds bursting out and flying to the island's counter, as after the balloon's gift: the back key waits
/// for them to land, rather than ask whether to quit with the prize and its burst over the question.
constexpr Screen kDiamondsComing{
    .IsOpen = [](const Game_UI& hub) { return hub.AreDiamondsComingToMenuCounter() && !Showing(hub.QuitAppScreen); },
};
constexpr Screen kTestMenus{
    .IsOpen = [](const Game_UI& hub) { return hub.IsTestMenuActive(); },
};
/// A local service's window, such as a video or the achievements, over whatever opened it.
constexpr Screen kServiceWindow{
    .IsOpen = [](const Game_UI&) { return bool(StandInScreen::Current()); },
};

constexpr Screen kSettings{
    .IsOpen = [](const Game_UI& hub) { return hub.SettingsScreen->IsActive(); },
    .GoBack = [](Game_UI& hub) { hub.SettingsScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.SettingsScreen->Hide(true); },
};
constexpr Screen kResetQuestion{
    .IsOpen = [](const Game_UI& hub) { return hub.SettingsScreen->IsResetScreenActive(); },
    .GoBack = [](Game_UI& hub) { hub.SettingsScreen->ShowResetScreen(false); },
};
constexpr Screen kLanguages{
    .IsOpen = [](const Game_UI& hub) { return hub.SettingsScreen->IsLanguageScreenActive(); },
    .GoBack = [](Game_UI& hub) { hub.SettingsScreen->ShowLanguageScreen(false); },
};
constexpr Screen kCredits{
    .IsOpen = [](const Game_UI& hub) { return hub.SettingsScreen->IsCreditsScreenActive(); },
    .GoBack = [](Game_UI& hub) { hub.SettingsScreen->ShowCreditsScreen(false); },
};

/// The trader's sheet, sliding away, counts as closed, as the island's own sheets do: the island behind it takes a tap
/// or a drag at once.
constexpr Screen kShop{
    .IsOpen = [](const Game_UI& hub) { return hub.ShopScreen->IsActive() && !hub.ShopScreen->IsTraderOfferClosing(); },
    .GoBack = [](Game_UI& hub) { hub.ShowShopScreen(false); },
    .Dismiss = [](Game_UI& hub) { hub.ShowShopScreen(false); },
};
/// The back key waits for the page to fade and for what it was opened from to come back, rather than ask whether to
/// quit over the sky while that comes back under the question. Closing all, what it was opened from comes back at
/// once, for the screens after it to close rather than come back over what closed them.
constexpr Screen kShopLeaving{
    .IsOpen = [](const Game_UI& hub) { return hub.ShopScreen->IsLeaving(); },
    .Dismiss = [](Game_UI& hub) { hub.SettleShopLeaving(); },
};
/// The same while the calendar that it was opened from waits for the shop's title bar to slide away, rather than ask
/// whether to quit while the calendar rises under the question.
constexpr Screen kCalendarComingBack{
    .IsOpen = [](const Game_UI& hub) { return hub.IsCalendarComingBack(); },
};
/// The same as the island comes back after a daily challenge, with the calendar still to rise over it and tell how
/// the day went.
constexpr Screen kCalendarDue{
    .IsOpen = [](const Game_UI& hub) { return hub.DailyChallengeScreen->NeedToShowDailyChallengeProgress(); },
};
constexpr Screen kOfferDetails{
    .IsOpen = [](const Game_UI& hub) { return hub.ShopScreen->IsOfferDetailsActive(); },
    .GoBack = [](Game_UI& hub) { hub.ShopScreen->HideOfferDetailsScreen(true); },
    .Dismiss = [](Game_UI& hub) { hub.ShopScreen->HideOfferDetailsScreen(false); },
};
constexpr Screen kTraderOffer{
    .IsOpen =
        [](const Game_UI& hub) {
            return hub.ShopScreen->IsTraderOfferActive() && !hub.ShopScreen->IsTraderOfferClosing();
        },
    .GoBack = [](Game_UI& hub) { hub.ShopScreen->HideTraderOfferScreen(true); },
    .Dismiss = [](Game_UI& hub) { hub.ShopScreen->HideTraderOfferScreen(false); },
};

constexpr Screen kPurchaseSuccess{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.PurchaseSuccessScreen); },
    .GoBack = [](Game_UI& hub) { hub.PurchaseSuccessScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.PurchaseSuccessScreen->Hide(false); },
};
/// The tutorial's free purchase has no close button, and the back key does not close it either: without the free
/// power-ups the lesson could not go on.
constexpr Screen kBuyPowerUp{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.BuyPowerUpScreen); },
    .GoBack =
        [](Game_UI& hub) {
            if (hub.BuyPowerUpScreen->Cost > 0)
                hub.BuyPowerUpScreen->Hide(true, false);
        },
};
constexpr Screen kLives{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.BuyLivesScreen); },
    .GoBack = [](Game_UI& hub) { hub.BuyLivesScreen->Show(false, false, true); },
    .Dismiss = [](Game_UI& hub) { hub.BuyLivesScreen->Show(false, false, false); },
};

constexpr Screen kBalloonOffer{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.BalloonOfferScreen); },
    .GoBack = [](Game_UI& hub) { hub.BalloonOfferScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.BalloonOfferScreen->Hide(false); },
};

constexpr Screen kAnyChooser{
    .IsOpen = [](const Game_UI& hub) { return hub.BuildingSelectScreen->IsActive(); },
    .Dismiss = [](Game_UI& hub) { hub.BuildingSelectScreen->HideAll(); },
};
constexpr Screen kBuildingUnlock{
    .IsOpen = [](const Game_UI& hub) { return hub.BuildingSelectScreen->ShowingBuildingUnlockScreen(); },
    .GoBack = [](Game_UI& hub) { hub.CloseBuildingUnlockScreen(); },
};
/// The tutorial's selector stays: there would be no menu behind it.
constexpr Screen kBuildingSelector{
    .IsOpen = [](const Game_UI& hub) { return hub.BuildingSelectScreen->IsBuildingSelectorActive(); },
    .GoBack =
        [](Game_UI& hub) {
            if (hub.BuildingSelectScreen->TutorialDetail == Game_UI::TileDetail::None)
                hub.BuildingSelectScreen->HideBuildingSelectorDialog(false);
        },
};
constexpr Screen kDecorations{
    .IsOpen = [](const Game_UI& hub) { return hub.BuildingSelectScreen->IsDecorationScreenActive(); },
    .GoBack = [](Game_UI& hub) { hub.BuildingSelectScreen->HideDecorationScreen(true, false); },
};
constexpr Screen kBuildingInfo{
    .IsOpen = [](const Game_UI& hub) { return hub.BuildingSelectScreen->IsBuildingInfoActive(); },
    .GoBack = [](Game_UI& hub) { hub.BuildingSelectScreen->HideBuildingInfoDialog(); },
};

constexpr Screen kVIPCollected{
    .IsOpen =
        [](const Game_UI& hub) { return hub.VIPCollectedScreen->IsActive() && !hub.VIPCollectedScreen->IsClosing(); },
    .GoBack = [](Game_UI& hub) { hub.CloseVIPCollectedScreen(); },
    .Dismiss = [](Game_UI& hub) { hub.VIPCollectedScreen->Hide(false); },
};
/// For what lies behind, the pop-up is open until its card is in the VIPs button: its dim stays up while it flies.
/// The back key does nothing meanwhile, rather than ask whether to leave the game over the flying card.
constexpr Screen kVIPCollectedOrItsCard{
    .IsOpen = [](const Game_UI& hub) { return hub.VIPCollectedScreen->IsActive(); },
};
constexpr Screen kCollection{
    .IsOpen = [](const Game_UI& hub) { return hub.CollectionScreen->IsActive(); },
    .GoBack = [](Game_UI& hub) { hub.CollectionScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.CollectionScreen->Hide(true); },
};
constexpr Screen kMission{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.MissionScreen); },
    .GoBack = [](Game_UI& hub) { hub.MissionScreen->Hide(true); },
};

constexpr Screen kEvent{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.EventScreen); },
    .GoBack = [](Game_UI& hub) { hub.EventScreen->Hide(true); },
    .Dismiss = [](Game_UI& hub) { hub.EventScreen->Hide(false); },
};
constexpr Screen kDailyChallenge{
    .IsOpen = [](const Game_UI& hub) { return Showing(hub.DailyChallengeScreen); },
    .GoBack = [](Game_UI& hub) { hub.DailyChallengeScreen->Hide(true, true); },
    .Dismiss = [](Game_UI& hub) { hub.DailyChallengeScreen->Hide(false, false); },
};

// clang-format off
constexpr Screen kBackInLevel[] = {kMessage, kNotEnoughDiamonds, kBuyPowerUp, kOfferDetails, kTraderOffer, kShop};

constexpr Screen kBackInMenus[] = {
    kMessage, kPurchaseSuccess, kRating, kNotifications, kNewEvent, kVIPCollected, kVIPCollectedOrItsCard,
    kBalloonOffer, kNotEnoughDiamonds, kBuyPowerUp, kOfferDetails, kTraderOffer, kShop, kShopLeaving,
    kCalendarComingBack, kCalendarDue, kResetQuestion, kLanguages, kCredits, kSettings,
    kBuildingUnlock, kBuildingSelector, kDecorations, kBuildingInfo,
    kCollection, kTouristMode, kLives, kEvent, kDailyChallenge, kNewDailyChallenge, kLeaderboardScore, kMission,
    kIslandProgress, kUpdateRequired, kGuide, kLesson, kGuideLeaving, kIslandClosing, kMenusClosing, kLivesClosing,
    kSkyParting, kDiamondsComing, kGameOver, kQuitApp,
};

/// While one of these is open, the island holds still and keeps quiet.
constexpr Screen kDialogs[] = {
    kShop, kShopLeaving, kOfferDetails, kTraderOffer, kCollection, kSettings, kGameOver, kLives, kRating,
    kIslandProgress, kEvent, kVIPCollectedOrItsCard, kGuide, kAnyChooser, kMission, kBalloonOffer, kNewEvent,
    kTouristMode, kNotifications, kMessage,
    kPurchaseSuccess, kUpdateRequired, kDailyChallenge, kNewDailyChallenge, kLeaderboardScore, kTestMenus,
    kServiceWindow,
};

/// The shop goes first, because its closing may reopen one of the others.
constexpr Screen kMenuScreens[] = {
    kShop, kShopLeaving, kOfferDetails, kTraderOffer, kCollection, kSettings, kLives, kIslandProgress, kRating,
    kPurchaseSuccess, kBalloonOffer, kEvent, kDailyChallenge, kNewEvent, kVIPCollected, kAnyChooser, kMessage, kQuitApp,
};
// clang-format on

const Screen* FirstOpen(std::span<const Screen> screens, const Game_UI& hub)
{
    const auto open = std::ranges::find_if(screens, [&](const Screen& screen) { return screen.IsOpen(hub); });
    return open == screens.end() ? nullptr : &*open;
}

/// False when none of them is open.
bool GoBackIn(std::span<const Screen> screens, Game_UI& hub)
{
    const Screen* open = FirstOpen(screens, hub);
    if (open && open->GoBack)
        open->GoBack(hub);
    return open;
}

} // namespace

void Game_UI::HandleBackButton()
{
    Utils::Log("HandleBackButton");
    if (const Ref<StandInScreen> standIn = StandInScreen::Current())
        return standIn->GoBack();
    if (IsLoadingLevel())
        return;
    // Whatever a test menu was opened over stays open.
    if (IsTestMenuActive()) {
        CloseAllTestMenus();
        return;
    }
    if (Utils::IsInGame()) {
        GoBackIn(kBackInLevel, *this);
        return;
    }

    if (!GoBackIn(kBackInMenus, *this)) {
        // A video asked for a moment ago, whose screen has already gone (the balloon's), is about to open: the back
        // key waits for it, as it does for the video itself, rather than ask whether to quit under it.
        if (Utils::videoAds && Utils::videoAds->IsShowPending())
            return;
        SaveUtils::Save("Player about to quit");
        QuitAppScreen->Open(true);
    }
}

bool Game_UI::IsADialogOpen() const
{
    return FirstOpen(kDialogs, *this);
}

bool Game_UI::IsCloudBackgroundActive() const
{
    return CloudBackgroundScreen->ActiveSelf();
}

void Game_UI::CloseAllMenuScreensAndDialogs()
{
    EventScreen->ReopensAfterShop = false;
    for (const Screen& screen : kMenuScreens) {
        if (screen.IsOpen(*this))
            screen.Dismiss(*this);
    }
}

} // namespace Island
