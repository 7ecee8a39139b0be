// From the menu into a level, and back to the island.

#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "island/WorldScreen.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "match/Game.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/SettingsSave.h"
#include "services/VideoAds.h"
#include "shell/Clouds.h"
#include "shell/LevelIntroductions.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/hud/GameMode_UI.h"
#include "shell/hud/ObjectivesPopup.h"
#include "shell/hud/ProgressCounter.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/offers/Offers.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/missions/MissionScreen.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

using Track = SoundManager::MusicTrack;

/// Between the steps of a change of scene, so that no one frame has to do all the work.
constexpr float kBreath = 0.1f;
constexpr float kCloudSpeed = 0.5f;
constexpr float kFirstLevelCloudSpeed = 0.25f;
// Timed for clouds moving at kCloudSpeed. Both are scaled by the game's speed where a level loads,
// so a change to one needs a matching change to the other.
constexpr float kCloudsCloseSeconds = 1.51f;
constexpr float kHeartsFlightSeconds = 1.2f;
constexpr float kWaitWithoutObjectives = 0.5f;
constexpr float kBarsAfterCloudsSeconds = 0.75f;
// Handed to the island's Show and also waited out by ShowMapScreen before the clouds open, so that
// the two stay in step.
constexpr float kIslandRevealSeconds = 0.75f;
constexpr float kSeaFadeSpeed = 0.5f;

constexpr Vec3 kLimitPosition{100, -120, 0};
constexpr Vec3 kLimitPositionAlone{100, -50, 0};

/// A test of the level editor is played on a record that is put back afterwards, so it neither needs nor takes a
/// life or a ticket.
enum class EntryPrice { Nothing, Life, Ticket, Test };

/// None for a level of no known kind, which cannot be played.
std::optional<EntryPrice> PriceOfLevel()
{
    // Asked first, because a level under test also has a kind of its own and would otherwise be
    // charged by it.
    if (Utils::levelEditor && Utils::levelEditor->IsTestPlaying())
        return EntryPrice::Test;
    // Comes before the questions about kind, so a daily challenge costs nothing whichever kind its
    // rules also report.
    if (GameRules::IsDailyChallengeLevel)
        return EntryPrice::Nothing;
    if (GameRules::IsCoreLevel() || GameRules::IsTouristLevel())
        return EntryPrice::Life;
    if (GameRules::IsEventLevel())
        return EntryPrice::Ticket;
    return std::nullopt;
}

/// A player without a life is offered more. The event screen offers tickets itself.
bool CheckEntryPrice([[maybe_unused]] Game_UI& hub)
{
    const std::optional<EntryPrice> price = PriceOfLevel();
    // An empty price equals none of the kinds, so a level of no known kind passes both questions
    // and is refused by the last line.
    if (price == EntryPrice::Life && !Utils::HasLives()) {
        hub.BuyLivesScreen->Show(true, true, true);
        return false;
    }
    if (price == EntryPrice::Ticket)
        return Utils::playerSave->EventTickets > 0 || Utils::HasUnlimitedEventTickets();
    return price.has_value();
}

// Call it only after CheckEntryPrice has agreed. It does not look for an empty price itself: one
// would fall through to the last branch and take a life. That branch spares the first level, which
// is played without spending any.
void PayEntryPrice()
{
    const std::optional<EntryPrice> price = PriceOfLevel();
    if (price == EntryPrice::Test)
        return;
    if (price == EntryPrice::Nothing)
        Utils::playerSave->Stat_TotalDailyChallengeGamesPlayed += 1;
    else if (price == EntryPrice::Ticket)
        Utils::UseEventTicket();
    else if (!GameRules::IsFirstLevel())
        Utils::UseLife();
}

/// Recordings keep a pace of their own.
float CloudsCloseSeconds()
{
    if (Utils::Config_OpeningTrailerVideo)
        return 4.5f;
    if (Utils::TestMode_AppPreviewMode) {
        // NewGameLoading has already set the clouds moving at the earlier speed when it asks for
        // this wait, so the new speed reaches only what reads it afterwards.
        GameState::GameSpeed = 1.2f;
        return 1.001f;
    }
    // The faster the game, the shorter the wait: at a speed of 1.2 it is 1.51 / 1.2, about 1.26
    // seconds.
    return kCloudsCloseSeconds / GameState::GameSpeed;
}

/// The little town that a preview video returns to.
void StagePreviewIsland(Game_UI& hub)
{
    // These values have to be in the save before NewGameLoading sets up the map, and before the
    // counter at the end is set up to show the population.
    PlayerSave& save = *Utils::playerSave;
    save.RescuedSurvivorCount = 27;
    save.SeenHomeIsland = true;
    save.SeenHomeIslandVIPBuildingBuilt = true;
    save.SetTileDetailAndUnlock("16,17", Game_UI::TileDetail::MayorHouseA);
    hub.PopulationCounter->Setup(ProgressCounter::kNavBarSize, false);
}

// Runs in one go behind the closed clouds, with the level's rules already in GameRules. The state
// is reset before the game is set up, so that the new board does not start from what the last
// level left.
void SwapIslandForBoard(Game_UI& hub)
{
    SurvivorDefinitions::SetNextUnlockableSurvivorTypes();
    // Written after the survivor types are chosen, so a forced VIP has the last word. Taking it
    // empties the field, so it counts for one level only.
    if (const auto forced = std::exchange(hub.ForcedNextVIP, std::nullopt))
        GameState::NextVIP = *forced;
    Utils::Log(fmt::format("Now playing level {}", GameRules::Rules->LevelNumber));
    Utils::Log(fmt::format("Next VIP Set to: {}", GameState::NextVIP));

    Utils::worldScreen->SetActive(false);
    // From here IsLoadingLevel answers false, although NewGameLoading still has the clouds to
    // open.
    hub.NewGameBackground_Blocking->SetActive(false);
    hub.ShowGameScreen(true);
    hub.GameOverScreen->Hide();
    hub.NewGameReset();
    Utils::game->gb->SetActive(true);
    Utils::game->SetupNewGame(true);
}

void PlayHomecomingSound(Game_UI& hub)
{
    using enum GameState::EndGameReason;
    // Any reason not listed below, such as giving up, brings the player home to the sound of the
    // sea without the music.
    const auto reason = GameState::GameOverReason;
    const bool won =
        reason == MissionWon || reason == SurvivorsRescued || reason == PenguinsRescued || reason == ValuablesCollected;

    SoundManager& sound = *Utils::soundManager;
    // With music switched off a win is treated like any other return, so the sea is still heard.
    if (won && Utils::settingsSave->EnableMusic) {
        sound.PlayMusic(Track::ReturnHome, 1);
        hub.StartRoutine(sound.PlayEnvironmentSoundAfterMusic(kSeaFadeSpeed));
    } else {
        sound.PlayEnvironmentSound(kSeaFadeSpeed, true);
    }
}

// The reverse of SwapIslandForBoard, also behind closed clouds. The island's Show is started but
// not awaited, so the caller waits for it by the same number of seconds.
void SwapBoardForIsland(Game_UI& hub)
{
    hub.GameModeUI->Hide();
    Utils::game->HideMessages();
    Utils::game->gb->SetActive(false);
    hub.EventScreen->RefreshEvent(false);
    hub.DailyChallengeScreen->RefreshChallenges();
    hub.ShowGameScreen(false);
    hub.StartRoutine(Utils::worldScreen->Show(kIslandRevealSeconds, false));
}

} // namespace

// The blocker doubles as the flag for loading: NewGameLoading switches it on and
// SwapIslandForBoard switches it off, so hiding it anywhere else would let a second level start.
bool Game_UI::IsLoadingLevel() const
{
    return NewGameBackground_Blocking->ActiveSelf();
}

bool Game_UI::NewGame()
{
    // Loading is asked about first, so a second press during it neither pays again nor opens the
    // offer of lives. On false nothing has been spent.
    if (IsLoadingLevel() || !CheckEntryPrice(*this))
        return false;
    // Taken at once, but NewGameLoading saves it only when the board is in place.
    PayEntryPrice();
    StartRoutine(NewGameLoading());
    return true;
}

void Game_UI::RetryGame()
{
    // Without the price of another try, such as an event's ticket, the end screen stays rather than leave an empty
    // board behind it.
    if (IsLoadingLevel() || !CheckEntryPrice(*this))
        return;
    GameOverScreen->HideAnimated();

    // Playing has used up parts of the definition in GameRules.
    LevelDefinitions::SetRules(
        GameRules::EventID, LevelDefinitions::GetRules(GameRules::Rules->LevelGroup, GameRules::Rules->LevelNumber),
        GameRules::IsDailyChallengeLevel, GameRules::DailyChallengeDate, GameRules::DailyChallengeLevelIndex);
    // NewGame works out the price from GameRules, so the rules must be set again before it. It
    // repeats the check and is the only one of the two to pay, so a retry costs one life or
    // ticket, not two.
    NewGame();
}

// Closes the sky, swaps the island for the board behind it and opens it again. Other routines run
// during each wait and may open something, which is why the screens are closed more than once.
Routine Game_UI::NewGameLoading()
{
    NewGameBackground_Blocking->SetActive(true);
    CloseAllMenuScreensAndDialogs();
    // On a retry the level's music is already playing and is left to run on.
    if (Utils::soundManager->CurrentTrack != Track::Game) {
        Utils::soundManager->FadeEnvironmentSound(kSeaFadeSpeed);
        Utils::soundManager->FadeOutMusic(1);
    }
    co_await Seconds(kBreath);

    CloseAllMenuScreensAndDialogs();
    HideNavBar();
    MoveClouds(Clouds::Closed, kCloudSpeed * GameState::GameSpeed);
    UpdateSpecialButtonsZ(false);
    Utils::worldScreen->ZoomOutForNewLevel();
    co_await Seconds(CloudsCloseSeconds());

    Utils::objectManager->ClearMapCollections();
    MissionScreen->RemoveAllMissionBubbles();
    // Taking the flag clears it, so it holds back this one start, by 1.2 seconds.
    if (std::exchange(delayLevelStart, false))
        co_await Seconds(kHeartsFlightSeconds);

    if (Utils::TestMode_AppPreviewMode)
        StagePreviewIsland(*this);
    if (Utils::TestMode_AppPreviewMode || GameRules::IsFirstLevel())
        Utils::worldScreen->SetupMap(false);

    Utils::videoAds->RefreshVideoAdIfExpiredOrUnloaded();
    Utils::soundManager->PlayMusic(Track::Game, 1);
    co_await Seconds(kBreath);

    // An announcement that was on its way when the player pressed Play has opened by now.
    CloseAllMenuScreensAndDialogs();
    SwapIslandForBoard(*this);
    SaveUtils::Save("New game started - Life or Ticket used");
    co_await Seconds(kBreath);

    ShowGameTopUI(!GameRules::IsFirstLevel(), false);
    if (ObjectivesPopup->IsActive())
        co_return; // Its closing opens the level.
    // With no pop-up to close, nothing else would open the level, so it is done here.
    co_await Seconds(kWaitWithoutObjectives);
    OpenLevel(GameRules::IsFirstLevel() ? kFirstLevelCloudSpeed : kCloudSpeed);
}

void Game_UI::NewGameReset()
{
    // Tells CloseObjectivesPopup that the sky is still closed and that closing the pop-up must
    // open it.
    levelAwaitsOpening = true;
    GameState::Reset();
    SetupSpecialButtons(false);
    RescueSurvivorsCounter->NewGameReset();
    GameModeUI->Setup();
    // Placed last, since it depends on whether the counter, just reset for this level, is visible:
    // the limit hangs 70 units lower to leave it room.
    GameModeUI->Owner().SetLocalPosition(RescueSurvivorsCounter->IsVisible() ? kLimitPosition : kLimitPositionAlone);
}

void Game_UI::OpenLevel(float cloudSpeed)
{
    // Cleared first, so that closing the objectives later in the level does not open the sky a
    // second time.
    levelAwaitsOpening = false;
    MoveClouds(Clouds::Opened, cloudSpeed * GameState::GameSpeed);
    Utils::game->UpdateCameraPositionAndZoom(true);
    StartRoutine(ChangeNavBarWithDelay(NavBarType::Game, kBarsAfterCloudsSeconds / GameState::GameSpeed));
}

void Game_UI::CloseObjectivesPopup(bool animate)
{
    ObjectivesPopup->Hide(animate);
    // Closing without animation only hides the pop-up and leaves the level waiting. One closed in
    // mid-level finds the flag cleared and does no more either.
    if (animate && levelAwaitsOpening) {
        OpenLevel(kCloudSpeed);
        IntroduceLevel();
    }
}

void Game_UI::ShowGameScreen(bool show)
{
    // Despite the list's name, its nodes are switched on for a level as well as off for the
    // island.
    for (const Ref<Node>& node : GameScreenTurnOff)
        node->SetActive(show);
}

void Game_UI::ShowGameOverUI([[maybe_unused]] bool quit)
{
    GameOverScreen->Show(quit);
}

Routine Game_UI::ShowMapScreen([[maybe_unused]] bool hideGameOver)
{
    // What a test of the level editor earned or spent is not the player's.
    if (Utils::levelEditor)
        Utils::levelEditor->EndTestPlay();
    if (hideGameOver && GameOverScreen->IsActive())
        GameOverScreen->Hide();
    HideNavBar();
    Utils::tutorialScreen->CloseAllTutorials(false);
    Utils::soundManager->FadeOutMusic(0.75f);
    CloudBackgroundScreen->ChangeDisplayState(Clouds::Closed, true, CloudBackgroundScreen::TitleBarType::None, 1,
                                              false);
    IAPDefinitions::SetupNextOfferIfReady(true);
    co_await Seconds(1);

    MissionScreen->RecordMissionProgress();
    if (Utils::LuxuryRescueBoatHasExpired())
        Utils::DeactivateLuxuryRescueBoat();
    // Still reads how the level ended, so it belongs before anything that resets GameState.
    PlayHomecomingSound(*this);
    co_await Seconds(kBreath);

    SwapBoardForIsland(*this);
    co_await Seconds(kIslandRevealSeconds);
    MoveClouds(Clouds::Opened, kCloudSpeed);
}

} // namespace Island
