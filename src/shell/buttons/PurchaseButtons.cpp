// Lives, power-ups, and the ways into the shop. The shop handles the buttons of its products itself.

#include "foundation/sound/SoundManager.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "level/rules/GameState.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/tutorial/TutorialMessage.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"

namespace Island::ButtonActions {
namespace {

using GameScreen = Game_UI::GameScreen;
using PowerUp = Utils::SpecialPowerType;
using Lesson = GameState::TutorialType;

// The price on the pop-up is for the whole pack of three, not for each.
constexpr int kPowerUpsPerPurchase = 3;
/// Until the bought cards have landed.
constexpr float kUseLessonDelay = 1.25f;

// Pairs the tutorial that has the player buy a power-up with the message that then teaches its
// use. A lesson without an entry here ends with the purchase, and no message follows.
constexpr std::pair<Lesson, TutorialMessage> kUseLessons[] = {
    {Lesson::Special_Dynamite, TutorialMessage::Special_Dynamite_Use},
    {Lesson::Special_Shuffle, TutorialMessage::Special_Shuffle_Use},
    {Lesson::Special_Rocket, TutorialMessage::Special_Rocket_Use},
    {Lesson::Special_Magnet, TutorialMessage::Special_Magnet_Use},
};

// Silent when the screen may not open; the click is played only once the check has passed.
void OfferLives(Game_UI& hub)
{
    if (!hub.BuyLivesScreen->CanOpenBuyLivesScreen())
        return;
    PlayClick();
    hub.BuyLivesScreen->Show(true, false, true);
}

void CloseLives(Game_UI& hub)
{
    hub.BuyLivesScreen->HideForShop();
}

void OfferLuxuryBoat(Game_UI& hub)
{
    CloseLives(hub); // Dialogs lie in front of the sheet.
    hub.ShopScreen->ShowMaxLivesSpecialOfferScreen();
}

// The price is fixed, however many lives are missing: with a maximum of 5, say, 2 lives left give
// missing = 3, and 4 left give 1, for the same REFILL_LIVES_COST. The order of the branches
// matters. Full lives are caught first, so that nothing is charged for nothing, and lives are
// given only after the diamonds have been spent.
void RefillLives(Game_UI& hub)
{
    const int missing = Utils::MAX_LIVES - Utils::playerSave->Lives;
    if (missing <= 0)
        CloseLives(hub);
    else if (!Utils::SpendDiamonds(Utils::REFILL_LIVES_COST, Utils::DiamondSpendType::Lives))
        hub.ShowNotEnoughDiamondsDialog(false);
    else if (const bool retrying = hub.GiveLives(missing, Utils::RefillLives); !retrying)
        SaveUtils::Save("Lives were refilled");
}

// Sends two events: one with a common name and the power-up as its value, the other with the
// power-up in the event's name and the last level played as its value. The second also ends in
// "_Shop" when the shop is open, which keeps purchases there apart from those made in a level.
void LogPowerUpPurchase(const Game_UI& hub, PowerUp type)
{
    const bool inShop = hub.ShopScreen->IsActive();
    KestruneUtils::LogEvent("Bought_Item", "Item", EnumName(type), true, true);
    KestruneUtils::LogEvent(fmt::format("Bought_Item_{}{}", type, inShop ? "_Shop" : ""), "Level_Number",
                            Utils::playerSave->Stat_LastLevelPlayed, true, true);
}

// Starts the lesson on using what was just bought, if the current tutorial is one of those listed.
// The lessons in the table are distinct, so at most one message starts.
void TeachUseOfPurchase(Game_UI& hub)
{
    for (const auto& [lesson, message] : kUseLessons) {
        if (lesson != GameState::CurrentTutorial())
            continue;
        // Set at once, not when the message appears, so that it already holds during the delay.
        GameState::blockSpecialPowerButton = true;
        hub.StartRoutine(Utils::tutorialScreen->ShowTutorialWithDelay(message, kUseLessonDelay));
    }
}

// Nothing changes until the diamonds are spent; if that fails, the pop-up stays open under the
// dialog. After that come the power-ups, the refreshed buttons and the save, in that order, so
// that both the display and the save include the purchase. The lesson comes last.
void BuyPowerUp(Game_UI& hub)
{
    // Cost and type are taken from the pop-up once, at the start, so that the later steps work
    // with the same values even after it is hidden.
    const int cost = hub.BuyPowerUpScreen->Cost;
    const PowerUp type = hub.BuyPowerUpScreen->SelectedPowerUp;
    if (!Utils::SpendDiamonds(cost, Utils::DiamondSpendType::PowerUp)) {
        PlayClick();
        hub.ShowNotEnoughDiamondsDialog(false);
        return;
    }

    Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
    Utils::playerSave->AddPowerUps(type, kPowerUpsPerPurchase);
    GameState::ForceBuyPowerUp = false;
    // Free power-ups and those bought during a tutorial are not logged, which leaves only the
    // purchases that players chose to make.
    if (cost > 0 && GameState::CurrentTutorial() == Lesson::None)
        LogPowerUpPurchase(hub, type);
    hub.RefreshPowerUpButtons();
    hub.BuyPowerUpScreen->Hide(true, true);
    SaveUtils::Save("Powerups were bought");
    TeachUseOfPurchase(hub);
}

// Names the screen that the shop has to return to. The first active one wins, so the order is a
// ranking: the pop-ups for lives and power-ups lie over other screens and are asked first.
// Decorations come before the building screen because both belong to BuildingSelectScreen, and the
// more precise answer must win. None means that there is nothing to return to.
GameScreen ScreenThatNeedsDiamonds([[maybe_unused]] const Game_UI& hub)
{
    if (hub.BuyLivesScreen->IsActive())
        return GameScreen::BuyLivesScreen;
    if (hub.BuyPowerUpScreen->IsActive())
        return GameScreen::BuyPowerUpScreen;

    if (hub.ContinueScreen->IsActive())
        return GameScreen::ContinueScreen;

    if (hub.BuildingSelectScreen->IsDecorationScreenActive())
        return GameScreen::DecorationSelectScreen;
    if (hub.BuildingSelectScreen->IsActive())
        return GameScreen::BuildingSelectScreen;

    if (hub.DailyChallengeScreen->IsActive())
        return GameScreen::DailyChallengeScreen;
    return GameScreen::None;
}

// Clears the way for the shop from wherever the diamonds ran out. The state of the screens is read
// first, then they are hidden, and the shop opens last with the screen to return to.
void GetMoreDiamonds(Game_UI& hub)
{
    // Must come before the hiding below: once those screens are gone, none would be active and the
    // way back would be lost.
    const GameScreen waiting = ScreenThatNeedsDiamonds(hub);
    // Out of sight under the dialog, the power-up pop-up stays so while its dim fades as the shop comes in; it opens
    // again when the shop closes.
    const bool powerUpWaits = hub.BuyPowerUpScreen->IsActive();
    hub.BuyPowerUpScreen->Hide(powerUpWaits, false);
    hub.CloseNotEnoughDiamondsDialog();
    // What asked for the diamonds goes away as the shop comes in, rather than vanish in front of the closing sky.
    hub.BuyLivesScreen->HideForShop();

    // The decorations have their own way of leaving for the shop. The plain building screen is
    // just switched off, and only if it is on.
    if (waiting == GameScreen::DecorationSelectScreen)
        hub.BuildingSelectScreen->HideDecorationScreenToShowShop();
    else if (hub.BuildingSelectScreen->IsActive())
        hub.BuildingSelectScreen->SetActive(false);

    hub.DailyChallengeScreen->HideForShop();
    hub.EventScreen->HideForShop();
    // The second argument tells the shop whether it opens over a level: BuyDiamonds in a level
    // passes true, the decorations pass false, and here it has to be asked, since the dialog
    // appears in both places.
    hub.ShowShopScreen(true, Utils::IsInGame(), true, ShopPage::Diamonds, waiting);
}

void OpenShop(Game_UI& hub)
{
    hub.EventScreen->HideForShop();
    hub.ShowShopScreen(true);
}

void CloseShop(Game_UI& hub)
{
    hub.ShowShopScreen(false);
}

// The screen to return to is known here, so it is passed directly, without the search in
// ScreenThatNeedsDiamonds.
void OpenShopFromDecorations(Game_UI& hub)
{
    hub.BuildingSelectScreen->HideDecorationScreenToShowShop();
    hub.ShowShopScreen(true, false, true, ShopPage::Diamonds, GameScreen::DecorationSelectScreen);
}

// Takes the method that expands a section of the shop as a template argument, so that three
// buttons share one handler and one log event. In the call, the dereference of ShopScreen binds
// before the member pointer is applied.
template <void (ShopScreen::*expand)()>
void ShowMore(Game_UI& hub)
{
    (*hub.ShopScreen.*expand)();
    KestruneUtils::LogEvent("Shop_ShowMoreOffers", true, true);
}

// The pop-up is given the node of the shop's card as its third argument, where a level's plus
// button gives an empty one. The shop must have a card for this type, since its owner is asked for
// directly.
template <PowerUp type>
void OfferPowerUpInShop(Game_UI& hub)
{
    hub.ShopScreen->ShowPowerupCards(type);
    hub.BuyPowerUpScreen->Show(type, false, hub.ShopScreen->GetShopPowerUpCard(type)->Owner());
}

// Several names share OpenShop or CloseShop, because the same button stands on different bars. The
// ShowMore entries click after the section has expanded. BuyPowerUp has Click::Never because it
// answers with its own sound, gold on success and a click on refusal.
constexpr Action kActions[] = {
    {"Menu_BuyLivesButton", OfferLives, Click::Never},
    {"BuyLives_CloseButton", CloseLives},
    {"BuyLives_DiamondsButton", RefillLives},
    {"BuyLives_VideoAd", [](Game_UI&) { Utils::videoAds->ShowRewardedVideo(VideoAds::VideoAdType::Extra_Life); },
     Click::Never},

    {"BuyLives_ShowMaxLivesOfferButton", OfferLuxuryBoat},
    {"CloseBuyPowerUpScreen", [](Game_UI& hub) { hub.BuyPowerUpScreen->Hide(true, false); }},
    {"BuyPowerUpButton", BuyPowerUp, Click::Never},

    {"NotEnoughDiamondsDialog_CloseButton", [](Game_UI& hub) { hub.CloseNotEnoughDiamondsDialog(); }},
    {"NotEnoughDiamondsDialog_BuyMoreButton", GetMoreDiamonds},

    {"Menu_ShopButton", OpenShop},
    {"Menu_BuyDiamondsButton", OpenShop},
    {"Events_BuyDiamondsButton", OpenShop},
    {"Decoration_BuyDiamondsButton", OpenShopFromDecorations},
    {"Shop_CloseButton", CloseShop},
    {"Menu_CloseButton", CloseShop},
    {"Shop_MoreOffersButton", ShowMore<&ShopScreen::ShowMoreOffers>, Click::After},
    {"Shop_SeeAllButton_Bundles", ShowMore<&ShopScreen::ShowMoreBundleOffers>, Click::After},
    {"Shop_SeeAllButton_Diamonds", ShowMore<&ShopScreen::ShowMoreDiamondOffers>, Click::After},
    {"Shop_ShowPowerupDynamite", OfferPowerUpInShop<PowerUp::Dynamite>, Click::Never},
    {"Shop_ShowPowerupShuffle", OfferPowerUpInShop<PowerUp::Shuffle>, Click::Never},
    {"Shop_ShowPowerupRocket", OfferPowerUpInShop<PowerUp::Rocket>, Click::Never},
    {"Shop_ShowPowerupMagnet", OfferPowerUpInShop<PowerUp::Magnet>, Click::Never},
};

} // namespace

std::span<const Action> OfPurchases()
{
    return kActions;
}

} // namespace Island::ButtonActions
