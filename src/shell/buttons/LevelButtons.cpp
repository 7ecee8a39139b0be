// The bars of a level, its tutorial, and the screens at its end.

#include "engine/input/Button.h"
#include "engine/scene/Camera.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "live/daily/DailyChallengeScreen.h"
#include "match/Game.h"
#include "progress/Diamonds.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/settings/InGameOptions.h"
#include "shell/Clouds.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/hud/ObjectivesPopup.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/prompts/QuitScreen.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"

namespace Island::ButtonActions {
namespace {

constexpr float kQuitCloudSpeed = 2;
/// Between the open options drawer and the board's cells, leaving the board's frame clear as well.
constexpr float kOpenOptionsClearance = 20;

// True during an active tutorial and also while just the guide is on screen. Handlers that would
// lead the player away from the lesson check it first.
bool IsBeingTaught()
{
    return GameState::TutorialIsActive() || GuideIsVisible();
}

// Opens the drawer if it is minimised; otherwise the deselection is all that the press does.
void ToggleOptions(Game_UI& hub)
{
    // Read before the deselection, which may change the drawer's state. Read afterwards, a press
    // meant to close the drawer could open it again.
    const bool opening = hub.InGameOptions->Minimised;
    hub.DeselectAllGameUI();
    if (!opening)
        return;
    // The argument is false on the first level and while the player is being taught, true
    // otherwise. The drawer is maximised before its open top is measured for the board.
    hub.InGameOptions->Maximise(!GameRules::IsFirstLevel() && !IsBeingTaught());
    // The open drawer is taller than the foot bar: the board makes room above it rather than lie under it, keeping
    // pace with the drawer.
    Utils::game->KeepBoardAbove(
        RoomFor::Options,
        Utils::Device->UnitsAboveCentre(*Utils::Device->UICamera, hub.InGameOptions->OpenTop()) + kOpenOptionsClearance,
        InGameOptions::kOpeningSpeed);
}

// Plays its own click, since its table entry has Click::Never: a press that is refused stays
// silent. KeepPlaying undoes the dampened music and the clouds set here, so a change to one needs
// the same change in the other.
void AskToQuit(Game_UI& hub)
{
    // A level still being set up, waiting on a continue or ended (whether or not its end screen is up yet) has
    // nothing to quit.
    if (!Utils::game->LevelIsInPlay())
        return;
    Utils::soundManager->DampenMusic();
    PlayClick();
    hub.DeselectAllGameUI();
    hub.QuitScreen->Show();
    MoveClouds(Clouds::PartialClosed_Dark, kQuitCloudSpeed);
}

// The counterpart of AskToQuit. It moves the clouds at the same speed, so that they open as fast
// as they closed.
void KeepPlaying(Game_UI& hub)
{
    Utils::soundManager->UndampenMusic();
    hub.QuitScreen->Hide(true);
    MoveClouds(Clouds::Opened, kQuitCloudSpeed);
}

// Clears the quit screen and any tutorial hands before the game is told to quit, so that neither
// is left over what follows.
void GiveUp(Game_UI& hub)
{
    hub.QuitScreen->Hide(true);
    Utils::tutorialScreen->HideTutorialHands();
    Utils::game->GameQuit();
}

// Does nothing while the player is being taught or the level plays itself. The click comes after
// this check, so a refused press makes no sound.
void ShowObjectives(Game_UI& hub)
{
    if (IsBeingTaught() || GameState::AutoPlay)
        return;
    PlayClick();
    hub.StartRoutine(hub.ObjectivesPopup->Show(0));
}

void BuyDiamonds(Game_UI& hub)
{
    if (IsBeingTaught())
        return;
    PlayClick();
    hub.ShowShopScreen(true, true, true, ShopPage::Diamonds);
}

// The SpecialPowerButton must sit on the same node as the pressed card, since Get looks there and
// the result is used at once.
void SelectPowerUp(Game_UI& hub, Button& card)
{
    hub.SelectSpecialPowerButton(*card.Owner().Get<SpecialPowerButton>());
}

// The plus button is a child of the card, so the power-up's type is found by searching up through
// its parents. The check differs from IsBeingTaught: it asks whether the current tutorial is None,
// not whether a tutorial is active.
void BuyMoreOfPowerUp(Game_UI& hub, Button& plus)
{
    if (GuideIsVisible() || GameState::CurrentTutorial() != GameState::TutorialType::None)
        return;
    hub.DeselectAllGameUI();
    hub.BuyPowerUpScreen->Show(plus.Owner().GetInParents<SpecialPowerButton>()->SpecialPowerType, true, {});
}

// One button serves two places. With the island's world screen active, the press closes the
// tutorial there and goes no further; otherwise it moves the level's tutorial on.
void AdvanceTutorial(Game_UI&)
{
    if (Utils::worldScreen->IsActive()) {
        Utils::worldScreen->CloseTutorialScreen();
        return;
    }

    Utils::tutorialScreen->HandleBack();
    // Comes after HandleBack, so that the camera is fitted to the state which the tutorial step
    // has left.
    Utils::game->UpdateCameraPositionAndZoom(true);
}

// Spends first and resumes the game only if that succeeds. When the diamonds do not suffice, the
// continue screen stays up under the dialog, and the player can still pay or decline afterwards.
// The click belongs to the refusal; a successful payment is answered by the cheer instead.
void PayToContinue(Game_UI& hub)
{
    // The balance before spending, which the count-down on the display starts from. Read after
    // SpendDiamonds, it would already be the reduced one.
    const int before = Utils::Diamonds;
    if (!Utils::SpendDiamonds(GameState::GetContinueCost(), Utils::DiamondSpendType::Continue)) {
        PlayClick();
        hub.ShowNotEnoughDiamondsDialog(true);
        return;
    }
    Utils::soundManager->UndampenMusic();
    Utils::soundManager->PlaySound(SoundManager::EffectType::Cheer_HighPitched);
    // The balance and the turns count to what they have come to once the board shows again, not under the dim.
    hub.CountDownPaidDiamonds(before);
    // The true says that the continue was paid for; DeclineToContinue makes the same call with
    // false.
    Utils::game->ResumeGameAfterContinueScreen(true);
    hub.ContinueScreen->Hide();
    MoveClouds(Clouds::Opened);
}

void DeclineToContinue(Game_UI& hub)
{
    Utils::game->ResumeGameAfterContinueScreen(false);
    hub.ContinueScreen->Hide();
}

// VideoAdsOffered chooses the reward: 1 shows the ad for double diamonds, 2 the one for triple.
// With another value, or with no ad available, the press does nothing. The type offered must match
// what the game over screen promises.
void MultiplyDiamonds(Game_UI& hub)
{
    const int offered = hub.GameOverScreen->VideoAdsOffered;
    if (Utils::videoAds->IsRewardedVideoAvailable() && (offered == 1 || offered == 2))
        Utils::videoAds->ShowRewardedVideo(offered == 2 ? VideoAds::VideoAdType::Triple_Diamonds
                                                        : VideoAds::VideoAdType::Double_Diamonds);
}

void DoubleEventItems(Game_UI&)
{
    if (Utils::videoAds->IsRewardedVideoAvailable())
        Utils::videoAds->ShowRewardedVideo(VideoAds::VideoAdType::Double_EventItems);
}

// Closes the score pop-up first, so that it is not still open when the player returns from the
// leaderboard.
void OpenLeaderboardFromScore(Game_UI& hub)
{
    hub.LeaderboardScoreScreen->Close(true);
    SocialUtils::ShowLeaderboardUI("Leaderboard Popup");
}

// Handlers may take the hub alone, or the hub and the pressed button. Click::Never is for those
// that play their own sound, such as AskToQuit after its check, and for presses that are to make
// none here. A new name must not occur in another table, and must not start with "Test" or
// "LanguageButton_", which the dispatcher takes out before it searches the tables.
constexpr Action kActions[] = {
    {"GameNav_Options", ToggleOptions},
    {"GameNav_QuitButton", AskToQuit, Click::Never},
    {"Quit_NoButton", KeepPlaying},
    {"Quit_YesButton", GiveUp},
    {"GameNav_ObjectiveButton", ShowObjectives, Click::Never},
    {"ObjectivesPopupBackground", [](Game_UI& hub) { hub.ObjectivesPopup->CloseEarly(); }, Click::Never},
    {"Game_BuyDiamondsButton", BuyDiamonds, Click::Never},
    {"Game_SpecialPowerButton", SelectPowerUp, Click::Never},
    {"Game_SpecialPowerButton_PlusButton", BuyMoreOfPowerUp, Click::Never},

    {"Tutorial_NextButton", AdvanceTutorial},
    {"TutorialBackground_Blocking", [](Game_UI&) { Utils::tutorialScreen->RushTutorial(); }, Click::Never},

    {"ContinueScreen_ContinueButton", PayToContinue, Click::Never},
    {"ContinueScreen_EndButton", DeclineToContinue},

    {"GameOver_RetryButton", [](Game_UI& hub) { hub.RetryGame(); }},
    {"GameOver_HomeButton", [](Game_UI& hub) { hub.StartRoutine(hub.ShowMapScreen(true)); }},
    {"GameOver_DoubleDiamondsButton", MultiplyDiamonds, Click::Never},
    {"GameOver_DoubleEventItemsButton", DoubleEventItems, Click::Never},
    {"GameOver_LeaderboardButton", [](Game_UI&) { SocialUtils::ShowLeaderboardUI("Game Over"); }},
    {"LeaderboardScoreScreen_LeaderboardButton", OpenLeaderboardFromScore},
    {"LeaderboardScoreScreen_CloseButton", [](Game_UI& hub) { hub.LeaderboardScoreScreen->Close(true); }},
    {"GameOver_RetryAdButton",
     [](Game_UI& hub, Button& button) { hub.DailyChallengeScreen->PlayDailyChallenge_VideoAd(true, button); },
     Click::Never},
    {"GameOver_RetryDiamondsButton", [](Game_UI& hub) { hub.DailyChallengeScreen->PlayDailyChallenge_Diamonds(true); }},
};

} // namespace

// The table is a constant with static lifetime, so the span stays valid after the call.
std::span<const Action> OfLevels()
{
    return kActions;
}

} // namespace Island::ButtonActions
