/*
 * Holds the tutorial script as a table and answers two questions about a message: how its step
 * runs and which texts it speaks. Each row of kSteps gives the delay, the ending, the message that
 * follows and, for some, a function that acts on the game through the shared Utils objects.
 * FindTutorialStep hands out a pointer to a row, whose ending and successor are then read through
 * the two edition methods. GetMessageText works apart from the table and builds its localisation
 * terms from the message itself.
 */
#include "shell/tutorial/TutorialSteps.h"

#include "engine/text/Localisation.h"
#include "island/WorldScreen.h"
#include "island_catalogue/BuildSites.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Island {
namespace {

using enum TutorialMessage;
using Power = Utils::SpecialPowerType;
using StepEnd::Action;
using StepEnd::Arrow;
using StepEnd::Choice;
using StepEnd::Tick;

// Side effects

void OpenCutScene(TutorialScreen& screen)
{
    // StartMessage1 opens the cut scene and StartMessage2, the step it leads to, closes it again.
    screen.LoadCutScene(true);
}

void CloseCutScene(TutorialScreen& screen)
{
    // The cut scene may not be there, in which case there is nothing to hide.
    if (screen.CutScene)
        screen.CutScene->Hide(true);
}

void WidenBoard(TutorialScreen&)
{
    // Two steps of the first level share this, Survivor2 and Match4Shelter, so a run through both
    // adds tiles twice.
    Utils::game->AddExtraTutorialTiles();
}

void SeeMines(TutorialScreen&)
{
    // Hangs on FirstAppear_Mines1, the first of the two mine messages, so the save is marked as
    // that one is shown and does not wait for the second.
    Utils::playerSave->SeenMines = true;
}

void SeeSwapPrompt(TutorialScreen&)
{
    Utils::playerSave->SeenVIPBuildingSwapPrompt = true;
}

/// The island holds still for a moment, so that the tap that closed the bubbles does not reach the map.
constexpr float kIslandTouchPause = 1.01f;
constexpr float kIslandHandDelay = 0.5f;
constexpr float kBuildingHandDelay = 2.5f;

void PointAtMissionGiver(TutorialScreen& screen)
{
    // The pause is 1.01 seconds and the usual hand delay 0.5, so the maximum below makes the hand
    // wait 1.01. Raising the pause moves the hand with it; raising the hand delay has no effect
    // until it passes the pause.
    Utils::worldScreen->SetTouchInputWaitCounter(kIslandTouchPause);
    // The hand comes only once the island takes taps again: a tap made as soon as it showed would be lost.
    screen.ShowTutorialTapHand_Map(13, 15, std::max(kIslandHandDelay, kIslandTouchPause), 30, 15);
}

void PointAtDecoration(TutorialScreen& screen)
{
    screen.ShowTutorialTapHand_Map(14, 15, kIslandHandDelay, 0, 0);
}

void PointAtVIPBuilding(TutorialScreen& screen)
{
    screen.ShowTutorialTapHand_Map(12, 14, kBuildingHandDelay, 0, 0);
}

/// The cards come in front of the guide's dark, and after a while the hand points at the one to press.
struct PowerRelease {
    Power Type;
    // Outside the subscription edition this one delay times both the hand and the lifting of the
    // power block, so the two stay together.
    float Seconds;
    // Used in place of Seconds in the subscription edition, where it is handed to the unlocking
    // routine.
    float SecondsInSubscription;
};

void ReleasePower(TutorialScreen& screen, PowerRelease release)
{
    // Done before the editions part, because both need the cards in front.
    Utils::gameUI->UpdateSpecialButtonsZ(true);
    if (Utils::SUBSCRIPTION_MODE) {
        // This branch returns early, so neither the hand nor the block routine below is started
        // from here. For dynamite the routine gets 2 seconds, where the other edition would wait
        // 5.
        screen.StartRoutine(screen.UnlockSpecialPowerButtons(release.Type, release.SecondsInSubscription));
        return;
    }
    screen.ShowTutorialTapHand_UI(Utils::gameUI->GetSpecialPowerTransform(release.Type), release.Seconds, 0, true);
    screen.StartRoutine(screen.TurnOffSpecialPowerBlock(release.Seconds));
}

void ReleaseDynamite(TutorialScreen& screen)
{
    ReleasePower(screen, {Power::Dynamite, 5, 2});
}

void ReleaseShuffle(TutorialScreen& screen)
{
    // Set before the power is released, so that the flag is already up when the player gets to
    // press the card.
    GameState::nextShuffleIsPredetermined = true;
    ReleasePower(screen, {Power::Shuffle, 3.5f, 0.5f});
}

void ReleaseMagnet(TutorialScreen& screen)
{
    ReleasePower(screen, {Power::Magnet, 3, 0.5f});
}

void ReleaseRocket(TutorialScreen& screen)
{
    ReleasePower(screen, {Power::Rocket, 3, 0.5f});
}

// clang-format off
const TutorialStep kSteps[] = {
    // The first level
    {StartMessage1, 3, false, Arrow, StartMessage2, Power::None, false, OpenCutScene},
    {StartMessage2, 1, true, Arrow, Match3, Power::None, false, CloseCutScene},
    {Match3, 0.5f},
    {MergeTiles},
    {Survivor1},
    {Survivor1Safe, 0, false, Arrow, Survivor2},
    {Survivor2, 1.25f, false, Arrow, Match4LifeRaft, Power::None, false, WidenBoard},
    {Match4LifeRaft, 0.5f},
    {SurvivorNeeds, 0.5f, false, Arrow, Match4Shelter},
    {Match4Shelter, 0.5f, false, Arrow, None, Power::None, false, WidenBoard},
    {T1_EndMessage, 0.5f, false, Tick},

    // The home island
    {HomeIsland1, 0, false, Tick},
    {HomeIsland2, 0, false, Tick},
    {HomeIslandMayor1, 0, false, Tick, HomeIslandMayor2},
    {HomeIslandMayor2, 0.5f, false, Choice},
    {HomeIsland_VIP, 0, false, Tick},
    {HomeIslandBuildOption, 0, false, Choice},
    {HomeIslandBuildOption_Simplified, 0, false, Choice},
    {HomeIslandMission1, 0, false, Arrow, HomeIslandMission2},
    {HomeIslandMission2, 0.5f, false, Action, None, Power::None, false, PointAtMissionGiver},
    {HomeIslandDecorations1, 0, false, Arrow, HomeIslandDecorations2},
    {HomeIslandDecorations2, 0.5f, false, Action, None, Power::None, false, PointAtDecoration},
    {HomeIslandDecorations3, 0, false, Tick},
    {HomeIslandTraderIntro},
    {HomeIslandMaxLivesRenewal1},
    {HomeIslandVIPBuildingComplete, 0, false, Arrow, HomeIslandSwapVIPBuildings, Power::None, false, SeeSwapPrompt},
    {HomeIslandSwapVIPBuildings, 0.5f, false, Tick},
    {HomeIslandAllVIPBuildingsComplete, 0, false, Arrow, HomeIslandSwapVIPBuildings},
    {VIPBuildingBuilt1, 0.5f, false, Action, None, Power::None, false, PointAtVIPBuilding},
    {VIPBuildingBuilt2, 0.5f, false, Arrow, VIPBuildingBuilt3},
    {VIPBuildingBuilt3, 0.5f, false, Tick},
    {VIPFirstRescue1, 0.5f, false, Arrow, VIPFirstRescue2},
    {VIPFirstRescue2, 0.5f, false, Tick},
    {TouristsWentHome, 0.5f, false, Tick},

    // Later boards and kinds of level
    {FreeShelter1, 0.6f, false, Arrow, FreeShelter2},
    {FreeShelter2, 0.5f},
    {FreeShelter3, 0, false, Tick},
    {FirstCrate1, 0, false, Arrow, FirstCrate2},
    {FirstCrate2, 0.5f, false, Tick},
    {FirstCrate3, 0.5f, false, Tick},
    {FirstCrate3SubscriptionMode, 0.5f, false, Tick},
    {FirstAppear_Mines1, 0, false, Arrow, FirstAppear_Mines2, Power::None, false, SeeMines},
    {FirstAppear_Mines2, 0.5f, false, Tick},
    {FirstAppear_VIP1, 0, false, Arrow, FirstAppear_VIP2},
    {FirstAppear_VIP2, 0.5f, false, Tick},
    {Food_StartMessage, 0, false, Arrow, Food_CreateFood},
    {Food_CreateFood, 0.5f},
    {Food_CreateShelter, 0.5f},
    {SurvivorInNeed_Land1, 0, false, Arrow, SurvivorInNeed_Land2},
    {SurvivorInNeed_Land2, 0.5f, false, Tick},
    {SurvivorInNeed_Shelter1, 0, false, Arrow, SurvivorInNeed_Shelter2},
    {SurvivorInNeed_Shelter2, 0.5f, false, Tick},
    {NewMode_Search1, 0, false, Arrow, NewMode_Search2},
    {NewMode_Search2, 0.5f, false, Tick},
    {NewMode_Whirlpool, 0, false, Tick},
    {NewMode_Pirates1, 0, false, Arrow, NewMode_Pirates2},
    {NewMode_Pirates2, 0.5f, false, Tick},
    {NewMode_DefeatPirates1, 0, false, Arrow, NewMode_DefeatPirates2},
    {NewMode_DefeatPirates2, 0.5f, false, Tick},
    {NewMode_Volcano1, 0, false, Arrow, NewMode_Volcano2},
    {NewMode_Volcano2, 0.5f, false, Arrow, NewMode_Volcano3},
    {NewMode_Volcano3, 0.5f, false, Arrow, NewMode_Volcano4},
    {NewMode_Volcano4, 0.5f, false, Tick},
    {NewMode_IceFloat1, 0, false, Arrow, NewMode_IceFloat2},
    {NewMode_IceFloat2, 0.5f, false, Tick},
    {NewMode_TimeAttack, 0, false, Tick},
    {NewMode_Tourists1, 0, false, Arrow, NewMode_Tourists2, Power::None, true},
    {NewMode_Tourists2, 0.5f, false, Arrow, NewMode_Tourists3, Power::None, true},
    {NewMode_Tourists3, 0.5f, false, Tick, None, Power::None, true},
    {NewMode_Mountains1, 0, false, Arrow, NewMode_Mountains2},
    {NewMode_Mountains2, 0.5f, false, Tick},
    {NewMode_Whales1, 0, false, Arrow, NewMode_Whales2},
    {NewMode_Whales2, 0.5f, false, Tick},
    {NewMode_Turtles1, 0, false, Arrow, NewMode_Turtles2},
    {NewMode_Turtles2, 0.5f, false, Tick},
    {NewMode_Orcas1, 0, false, Arrow, NewMode_Orcas2},
    {NewMode_Orcas2, 0.5f, false, Tick},

    // The power-ups
    {Special_Dynamite_Unlock, 0, true, Action, None, Power::Dynamite},
    {Special_Dynamite_UnlockSubscriptionMode, 0, true, Arrow, Special_Dynamite_Use, Power::Dynamite},
    {Special_Dynamite_Use, 0.5f, true, Action, None, Power::None, false, ReleaseDynamite},
    {Special_Dynamite_EndMessage, 0, false, Tick},
    {Special_Shuffle_Unlock, 0, true, Action, None, Power::Shuffle, false, nullptr, Arrow, Special_Shuffle_Use},
    {Special_Shuffle_Use, 0.5f, false, Action, None, Power::None, false, ReleaseShuffle},
    {Special_Magnet_Unlock, 0, true, Action, None, Power::Magnet, false, nullptr, Arrow, Special_Magnet_Use},
    {Special_Magnet_Use, 0.5f, false, Action, None, Power::None, false, ReleaseMagnet},
    {Special_Rocket_Unlock, 0, true, Action, None, Power::Rocket, false, nullptr, Arrow, Special_Rocket_Use},
    {Special_Rocket_Use, 0.5f, false, Action, None, Power::None, false, ReleaseRocket},
    // Special_Rocket_OLD_Unlock and Special_Rocket_OLD_Use show nothing.
};
// clang-format on

/// The term of each text of a step, without its ending.
std::string TermOf(TutorialMessage message)
{
    // Whatever EnumName gives for a message becomes part of its key, as in "Tutorial/" followed by
    // the name. A renamed message therefore needs its localisation terms renamed too.
    return "Tutorial/" + EnumName(message);
}

// Takes the full term, ending included, because only the B text of TouristsWentHome is given the
// score; its other texts are looked up plainly.
std::string Translate(const std::string& term, TutorialMessage message)
{
    // The tourists' farewell tells the player their best score.
    if (message == TouristsWentHome && term == TermOf(message) + 'B')
        return Localisation::Get(term, Utils::playerSave->Tourist_Highscore);
    return Localisation::Get(term);
}

} // namespace

StepEnd TutorialStep::EndInThisEdition() const
{
    // Special_Shuffle_Unlock shows the difference: it normally ends with Action, but in the
    // subscription edition with Arrow. A row without a SubscriptionEnd behaves the same in both.
    return Utils::SUBSCRIPTION_MODE && SubscriptionEnd ? *SubscriptionEnd : End;
}

TutorialMessage TutorialStep::ThenInThisEdition() const
{
    // The test is on SubscriptionEnd, not on SubscriptionThen, so that None can still mean
    // "nothing follows" there. A row that sets only SubscriptionThen would keep using Then.
    // Special_Shuffle_Unlock sets both: nothing follows it normally, while Special_Shuffle_Use
    // follows in the subscription edition.
    return Utils::SUBSCRIPTION_MODE && SubscriptionEnd ? SubscriptionThen : Then;
}

const TutorialStep* FindTutorialStep(TutorialMessage message)
{
    // The first row with the message wins, so a second row for the same message would never be
    // found. The pointer leads into the static table and stays valid; the caller does not own it.
    const auto* found = std::ranges::find(kSteps, message, &TutorialStep::Message);
    return found == std::end(kSteps) ? nullptr : found;
}

std::vector<std::string> GetMessageText(TutorialMessage message, const std::string& buildSite)
{
    if (message == None)
        return {};
    const std::string term = TermOf(message);
    // A choice of buildings adds texts together instead of picking one: the general text first,
    // then the one for the site. Either may be missing, so the result holds none, one or two.
    if (message == HomeIslandBuildOption) {
        std::vector<std::string> texts;
        if (Localisation::HasTerm(term))
            texts.push_back(Localisation::Get(term));
        // An empty or unknown site leaves this null, and only the general text is given.
        const HomeIslandBuildSiteOptions* site =
            buildSite.empty() ? nullptr : HomeIslandDefinitions::BuildSiteOptions().Find(buildSite);
        // An empty suffix must be ruled out, or the term would equal the plain one and the same
        // text would appear twice.
        if (site && !site->LocaliseSuffix.empty() && Localisation::HasTerm(term + site->LocaliseSuffix))
            texts.push_back(Localisation::Get(term + site->LocaliseSuffix));
        return texts;
    }
    // A plain term wins outright; lettered ones beside it are not read.
    if (Localisation::HasTerm(term))
        return {Localisation::Get(term)};
    std::vector<std::string> texts;
    // Stops at the first missing letter, so the endings must run on from A without a gap: with A,
    // B and D present, only A and B are returned. With no A the list is empty.
    for (char ending = 'A'; ending <= 'D' && Localisation::HasTerm(term + ending); ++ending)
        texts.push_back(Translate(term + ending, message));
    return texts;
}

} // namespace Island
