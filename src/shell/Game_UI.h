#pragma once

#include "foundation/Utils.h"
#include "shop/ProductType.h"
#include "shop/ShopPage.h"

#include <array>
#include <functional>

namespace Engine {
class Button;
class ParticleSystem;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Common::HomeIslandDefinitions {
enum class TileDetail : int;
}

namespace Island {

class BalloonOfferScreen;
class BuildingSelectScreen;
class BuyLivesAnimation;
class BuyLivesScreen;
class BuyPowerUpScreen;
class CloudBackgroundScreen;
class CollectionScreen;
class ContinueScreen;
class DailyChallengeScreen;
class DialogOpener;
class DialogPopup;
class EventScreen;
class GameMode_UI;
class GameOverScreen;
class InGameOptions;
class IslandProgressScreen;
class LanguageToggle;
class MissionBubble;
class MissionScreen;
class NavBar;
class NewDailyChallengeScreen;
class NewEventScreen;
class NotificationScreen;
class ObjectivesPopup;
class OutlinedText;
class ProgressCounter;
class QuitScreen;
class RateMeScreen;
class RescueSurvivorsCounter;
class SettingsScreen;
class ShopScreen;
class SpecialPowerButton;
class SpecialPowerDescription;
class TestModeAssets;
class TitleScreen;
class TouristModeScreen;
class VIPCollectedScreen;
struct SurvivorDefinition;
enum class NotificationPromptType : int;

/// The hub of the interface, Utils::gameUI: it holds every screen and bar, and decides what follows what.
/// Its routines are started on it, `gameUI->StartRoutine(gameUI->ShowMapScreen(true))`, so that they outlive the screen
/// that asked.
class Game_UI : public Component {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;
    using TileDetails = std::vector<TileDetail>;

    enum class NavBarType { None, Game, Menu, Map };
    /// The screen that opened the shop, and comes back when it closes.
    ENGINE_NESTED_ENUM(GameScreen, None, BuyLivesScreen, BuyPowerUpScreen, ContinueScreen, BuildingSelectScreen,
                       DecorationSelectScreen, DailyChallengeScreen);

    static constexpr float UpperUIOffScreenPositionY = 310;
    static constexpr float LowerUIOffScreenPositionY = -164;
    /// How long the bars take to slide in or away.
    static constexpr float kBarSlideSeconds = 0.5f;
    /// How long the menu's foot bar waits before it comes back from under a sheet that has gone: a sheet that closes
    /// to start a level lets it go out with the other bars, which follows within a few frames, rather than twitch in
    /// and back out.
    static constexpr float kFootReturnDelay = 0.1f;
    /// The local y of the level's rescue counter and diamond balance.
    static constexpr float kGameTopY = -50;
    /// For how long the menu says that an event is coming, before it counts down to it.
    static constexpr float kComingSoonCaptionSeconds = 2;

    Game_UI() { Utils::gameUI = this; }

    // Life cycle

    /// Gives up on a sign-in by hand that has not answered in ten seconds.
    void ManualSocialLoginTimeout();
    void ShowLevelEditor(bool show);
    void SetupWiggleButton();

    /// At the end of every set-up for a newly installed save.
    Event<bool> OnFullyLoaded;

    // Buttons and the back key

    /// Acts on a press by the button's name. Every button that exists at the start is wired to it.
    void Game_UI_ButtonPressedEvent(Button& source);
    /// Wires the buttons on and below a node that was made later.
    void WireButtons(NodeArg parent);
    void HandleBackButton();

    // Bars and the menu

    void ChangeNavBar(NavBarType next, float delay = 0);
    Routine ChangeNavBarWithDelay(NavBarType next, float delay);
    void HideNavBar() { ChangeNavBar(NavBarType::None); }
    void ShowMapUIBar() { ChangeNavBar(NavBarType::Map); }
    void ShowGameTopUI(bool show, bool animate);
    /// A sheet that slides up over the menu holds the menu's foot bar below the screen from its opening until it has
    /// slid away again: its backdrop fades out sooner than the sheet goes, and the bar would show under it. The hub
    /// listens to every sheet of the interface for it.
    void HoldMenuFootBack(bool hold);

    /// Brings in the menu bar and, except at launch, the most pressing announcement.
    void ShowMenuUI(bool firstLaunch = false, bool returningFromGame = false, float delayChangingNavBar = 0);
    /// Whether the menu, as it last came in, had an announcement on its way, which shows `kAnnouncementDelay` later.
    bool HasNewsComing() const { return newsComing; }
    Routine ShowMenuUI_Delayed(float delay);

    void ShowNewEventScreen(std::string deeplinkEventID, bool forceShowEventScreenOnClose);
    Routine ShowNewEventScreenDelayed(float delay, std::string deeplinkEventID = {});
    /// Does not count the running event as seen.
    Routine ShowNewEventScreenDelayed_ComingSoonVersion(float delay, std::string deeplinkID,
                                                        bool forceShowEventScreenOnClose);
    void ShowNewDailyChallengeScreen();
    Routine ShowNewDailyChallengeScreenDelayed(float delay);
    void ShowEventScreenWithDelay(float delay);
    Routine ShowExtraLivesAnimationWithDelay(int extraLives, float delay);
    Routine ShowEnableNotificationsPrompt_Delayed(NotificationPromptType promptType, float delay);
    void ShowMissionScreen(const MissionBubble& bubble);
    void ShowVIPCollectedScreen(const SurvivorDefinition& definition);

    /// Whether the prompt was due, and is now showing.
    bool CheckIfShouldShowRateMeAndShow();
    void HandleRateMeClose(Utils::RateMeOption option);

    void UpdateLevelNumberLabel();
    void UpdateDiamondsLabels();
    Routine UpdateDiamondsLabelsWithDelay(float delay);
    void ShowDiamondsLabelSparkle();
    /// Diamonds paid under a dim that is lifting: the level's balance shows `before` until the board is in view
    /// again, then counts down to what is left.
    void CountDownPaidDiamonds(int before);

    // Settings. They are stored with the next save.

    void EnableMusic(bool enable);
    void EnableSound(bool enable);
    void EnableNotifications(bool enable);
    void EnableBatterySaver(bool enable);
    void EnableHints(bool enable);
    void EnableAccessibilityMode(bool enable);
    /// This platform never asks for it.
    static bool HasNotificationPermission() { return true; }

    // Screens and dialogs

    bool IsADialogOpen() const;
    bool IsCloudBackgroundActive() const;
    void CloseAllMenuScreensAndDialogs();
    void DeselectAllGameUI(bool playSound = true, bool hideFullScreensToo = false);

    void ShowShopScreen(bool show, bool ingame = false, bool animate = true, ShopPage page = ShopPage::Bundles,
                        GameScreen launchingPage = GameScreen::None);
    /// Brings back at once what a shop that fades away would bring back after its page has gone, for what goes on to
    /// close it.
    void SettleShopLeaving();
    /// The calendar that the shop was opened from waits to come back until the shop's title bar has slid away.
    bool IsCalendarComingBack() const { return calendarAfterShop.IsRunning(); }
    void HideScreenThatCanShowTheShop();
    void ShowNotEnoughDiamondsDialog(bool isContinue);
    void CloseNotEnoughDiamondsDialog();
    void CloseVIPCollectedScreen();
    void CloseBuildingUnlockScreen();
    void ShowUpdateRequiredScreen(std::string_view currentVersion, std::string_view saveVersion);
    void ShowLeaderboardScoreScreen(bool isExactPoints, int points);

    // Into a level and out again

    /// Pays for the level in GameRules and starts loading it. False when it cannot be paid, or one is loading already.
    bool NewGame();
    void RetryGame();
    /// Takes the player into the level in GameRules, which has been paid for.
    Routine NewGameLoading();
    void NewGameReset();
    void ShowGameScreen(bool show);
    /// The first animated close of an attempt also opens the level.
    void CloseObjectivesPopup(bool animate);
    void ShowGameOverUI(bool quit);
    Routine ShowMapScreen(bool hideGameOver);
    /// From NewGame until the board is set up.
    bool IsLoadingLevel() const;

    /// Flies hearts out of the lives screen, has `grant` add them, and shrinks that screen away. On the game-over
    /// screen it then retries the level, and answers true.
    bool GiveLives(int count, void (*grant)());
    Routine RetryOnceTheHeartsHaveLanded(int count);

    // After a rewarded video

    void RewardExtraLife(bool earned);
    void RewardGameOverDoubler(bool earned);
    void RewardDailyReward(bool earned);
    void RewardEventTicket(bool earned);
    void RewardBalloonOffer(bool isFreeOffer, bool adComplete);

    // Power-up cards

    void SetupSpecialButtons(bool animate);
    void SelectSpecialPowerButton(SpecialPowerButton& card);
    /// The bubble over a card armed in its lesson comes once the guide, who leaves as it is armed, has gone from the
    /// corner over the cards where it shows.
    Routine DescribeOnceGuideHasGone(Ref<SpecialPowerButton> card);
    void DeselectSpecialPowerButtons(bool playSound);
    bool UsingSpecial() const { return static_cast<bool>(SelectedSpecialPower); }
    void RefreshPowerUpButtons();
    /// The bar's card of that kind, or none.
    Ref<Node> GetSpecialPowerTransform(Utils::SpecialPowerType type) const;
    /// Forward is in front of the tutorial's backdrop.
    void UpdateSpecialButtonsZ(bool bringForward);

    // Rewards. Positions are in the world.

    /// How far forward a burst flies: in front of the letterbox, over the island or a level's board alone, behind the
    /// letterbox and the bars with what they show and the texts rising there, in front of the letterbox but behind the
    /// bars that come back over the island while it still falls, over a celebration's darkening but behind the prize
    /// that it shows, or with the board over its tiles and explosions but behind every text that rises over it, the
    /// board's own included.
    enum class ConfettiLayer { OverLetterBox, UnderBars, OverLetterBoxUnderBars, UnderPrize, UnderBoardTexts };
    void ShowConfettiBurst(ConfettiLayer layer);
    /// A burst that celebrates a dialog flies between its backdrop and its window, so that it falls neither over the
    /// dialog's own words nor over a dialog that opens after it.
    void ShowConfettiBurstBehind(DialogOpener& dialog);
    /// What still falls of a celebration passes behind the bars as something comes in over the island: the bars
    /// themselves, or the sky of a page, which hides it as it closes. It falls on over neither.
    void SendConfettiBehindBars();
    /// The reward is the player's at once; `showAfter` seconds put off only its effects, such as until the panel that
    /// gives it has gone.
    void GiveReward_Powerup(Utils::SpecialPowerType type, int count, Vec3 worldPosition, float showAfter = 0);
    void GiveReward_Diamonds(int amount, Utils::DiamondSource source, Vec3 worldPosition, int diamondEffectAmount,
                             float showAfter = 0);
    /// `paid` runs in the frame that the prize reaches the player's record.
    void GiveReward_PowerupFullCelebration(Utils::SpecialPowerType type, int count, std::function<void()> paid = {});
    void GiveReward_DiamondsFullCelebration(int amount, Utils::DiamondSource source, std::function<void()> paid = {});
    void GiveReward_DecorationFullCelebration(TileDetail detail, TileDetail tutorialDetail, TileDetail nextUnlock);
    void GiveReward_DecorationFullCelebration(TileDetails unlocks, TileDetail tutorialDetail, TileDetails nextUnlocks);
    /// These two start their own routine.
    void GiveReward_DecorationFullCelebration_WithDelay(TileDetail detail, float delay, TileDetail tutorialDetail,
                                                        TileDetail nextUnlock);
    void GiveReward_DecorationFullCelebration_WithDelay(TileDetails unlocks, float delay, TileDetail tutorialDetail,
                                                        TileDetails nextUnlocks);
    /// `specialValue` is the crate's preset amount, or -1.
    void OpenDiamondCrate(Vec3 worldPosition, int specialValue);
    void GiveTraderDiamonds(Vec3 worldPosition, int diamonds);
    /// The same burst as `GiveReward_Diamonds`, after which the prize flies to the diamond counter, which counts it
    /// as it lands. The diamonds are the player's at once; burst and prize may come `showAfter` seconds later.
    void GiveReward_DiamondsToCounter(int amount, Utils::DiamondSource source, Vec3 worldPosition,
                                      int diamondEffectAmount, float showAfter = 0);
    Routine ShowDiamondsToCounter(int amount, Vec3 worldPosition, int diamondEffectAmount, float after);
    /// Lands at once what is still to burst out or fly to the island's diamond counter, and counts it on every
    /// counter: for a page that covers the island and shows a balance of its own, to which nothing flies.
    void LandDiamondsOnMenuCounter();
    /// A burst still to come out for the island's diamond counter, or its prize still on the way there.
    bool AreDiamondsComingToMenuCounter() const;
    void GiveExtraLife();

    // Developer tools

    /// For every button whose name begins with "Test".
    void HandleTestMenuButtonPressed(Button& source);
    bool IsTestMenuActive() const;
    /// Without animation.
    void CloseAllTestMenus();
    /// Moves the bars by the safe area's insets, while a bar is up.
    void FixUIForScreenshot();
    void ForceIAPOffer(IAPDefinitions::ProductType product);
    void ForceNextIAPOfferInRotation();

    // Screens

    Ref<Island::CloudBackgroundScreen> CloudBackgroundScreen;
    /// Destroys itself once it has been left.
    Ref<Island::TitleScreen> TitleScreen;
    Ref<Island::ShopScreen> ShopScreen;
    Ref<Island::CollectionScreen> CollectionScreen;
    Ref<Island::GameOverScreen> GameOverScreen;
    Ref<Island::QuitScreen> QuitScreen;
    Ref<Island::SettingsScreen> SettingsScreen;
    Ref<Island::RateMeScreen> RateMeScreen;
    Ref<Island::BuildingSelectScreen> BuildingSelectScreen;
    Ref<Island::ObjectivesPopup> ObjectivesPopup;
    Ref<Island::IslandProgressScreen> IslandProgressScreen;
    Ref<Island::MissionScreen> MissionScreen;
    Ref<Island::EventScreen> EventScreen;
    Ref<Island::BalloonOfferScreen> BalloonOfferScreen;
    Ref<Island::PurchaseSuccessScreen> PurchaseSuccessScreen;
    Ref<Island::TouristModeScreen> TouristModeScreen;
    Ref<Island::NewEventScreen> NewEventScreen;
    Ref<Island::DailyChallengeScreen> DailyChallengeScreen;
    Ref<Island::NewDailyChallengeScreen> NewDailyChallengeScreen;
    Ref<Island::NotificationScreen> NotificationScreen;
    Ref<Island::ContinueScreen> ContinueScreen;
    Ref<Island::BuyPowerUpScreen> BuyPowerUpScreen;
    Ref<Island::VIPCollectedScreen> VIPCollectedScreen;
    Ref<Island::BuyLivesScreen> BuyLivesScreen;
    Ref<Island::MessageBox> MessageBox;
    Ref<Island::InGameOptions> InGameOptions;

    Ref<DialogPopup> LeaderboardScoreScreen;
    Ref<OutlinedText> LeaderboardScoreScreen_PointsLabel;
    Ref<DialogPopup> UpdateRequiredScreen;
    Ref<OutlinedText> UpdateRequiredDescriptionLabel;
    Ref<DialogPopup> QuitAppScreen;
    Ref<DialogPopup> NotEnoughDiamondsDialog;
    Ref<OutlinedText> NotEnoughDiamondsLabel;

    /// Takes every touch while a level loads.
    Ref<Node> NewGameBackground_Blocking;
    /// Behind the full-screen celebrations.
    Ref<SlicedSprite> Background_Blocking_Black;

    // Bars

    /// The top bars, from the highest down: the lower one hangs, the further it has to slide away.
    Ref<Node> UpperUI;
    Ref<Node> UpperUI_2;
    Ref<Node> UpperUI_3;
    Ref<Node> LowerUI;
    std::vector<Ref<NavBar>> NavBars;
    /// What shows only while a level does.
    std::vector<Ref<Node>> GameScreenTurnOff;

    /// The menu's play button.
    Ref<SlicedSprite> MissionButton;
    Ref<OutlinedText> LevelNumberLabel;
    Ref<Sprite> HardLevelWarningIcon;
    Ref<Node> Menu_BuyDiamondsButton;
    Ref<Sprite> Menu_BuyDiamondsButton_PlusSprite;
    Ref<ProgressCounter> PopulationCounter;
    Ref<ProgressCounter> ValuableCounter;

    Ref<Node> SpecialButtonsParent;
    std::array<Ref<SpecialPowerButton>, 3> SpecialPowerButtons;
    Ref<Island::SpecialPowerDescription> SpecialPowerDescription;
    Ref<Node> DiamondCountParent;
    Ref<Node> Game_BuyDiamondsButton;
    Ref<Sprite> Game_BuyDiamondsButton_PlusSprite;
    Ref<Island::RescueSurvivorsCounter> RescueSurvivorsCounter;
    Ref<GameMode_UI> GameModeUI;
    Ref<ParticleSystem> LeftConfettiBurst;
    Ref<ParticleSystem> RightConfettiBurst;
    /// The same bursts, drawn by the board's camera.
    Ref<ParticleSystem> LeftBoardConfettiBurst;
    Ref<ParticleSystem> RightBoardConfettiBurst;
    Ref<Island::BuyLivesAnimation> BuyLivesAnimation;

    Ref<OutlinedText> DiamondLabel_Menu;
    Ref<OutlinedText> DiamondLabel_Game;
    Ref<OutlinedText> DiamondLabel_Shop;
    Ref<OutlinedText> DiamondLabel_Event;
    Ref<OutlinedText> DiamondLabel_Decoration;

    Ref<TestModeAssets> testModeAssets;
    /// Exists only in a tester's build.
    Ref<Node> TestMenu_TesterAccessButton;
    /// A tester's choice of the next level's VIP, which wins over the level's own when it loads.
    std::optional<SurvivorDefinitions::SurvivorType> ForcedNextVIP;
    Ref<LanguageToggle> languageToggle;

    // State

    /// The set of bars that is showing or on its way in.
    NavBarType CurrentNavBarType = NavBarType::None;
    Ref<SpecialPowerButton> SelectedSpecialPower;
    /// The luxury rescue boat's lives are still to be handed over.
    bool GiveExtraLivesOnReturnToMenu = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Routine FollowShopAway();
    void ComeBackFromShop();
    /// What the shop was opened from, and the sky as it is without the shop.
    void ComeBackWithTheSky();
    /// The end of a level waits behind the clouds while the shop is open over it.
    void PlaceEndScreens(bool behindShop);
    /// Credits at once what an open level's end is still counting up; says whether one was open.
    bool SettleTheTally();
    void Utils_SaveFileLoaded();
    void WireTestMenus();
    void WigglePlayButton();
    void CountHiddenTap();
    void PlayConfettiBursts();
    void PlayBoardConfettiBursts();

    void MoveUIOut();
    Routine MoveUIIn(NavBarType next, float delay);
    Routine CountLevelDiamondsDown(int from);
    Routine LandDiamondsUnderShop(float after);

    void OpenLevel(float cloudSpeed);

    bool wigglePlayButton = false;
    float wigglePlayButtonCounter = 5;
    float buttonPressCooldown = 0;
    int testMenuLauncherCounter = 0;
    DateTime testMenuLauncherTimer;
    GameScreen screenThatLaunchedShop = GameScreen::None;
    RoutineHandle shopAway;
    RoutineHandle shopCoversCounter;
    /// Bursts of diamonds for the island's counter that wait to come out.
    std::vector<RoutineHandle> diamondsToCounter;
    RoutineHandle calendarAfterShop;
    /// The next level waits for the hearts to land before it loads.
    bool delayLevelStart = false;
    bool newsComing = false;
    /// The clouds have not yet parted on this attempt.
    bool levelAwaitsOpening = false;
    RoutineHandle barsMovingIn;
    /// How many sheets hold the menu's foot bar back.
    int menuFootHolds = 0;
    /// What the level's balance shows while it has still to count down to the balance.
    std::optional<int> levelDiamondsShown;
};

} // namespace Island
