/*
 * Checks the settings of the tutorial steps against a second table, kExpected, which the first two
 * tests read in both directions: each row must match what FindTutorialStep returns, and a message
 * without a row must have no settings. The rows hold the answers for the edition with
 * Utils::SUBSCRIPTION_MODE off, since EndInThisEdition and ThenInThisEdition depend on that flag.
 * The other two tests check the text terms of the steps that have settings, and the answers that
 * change once the flag is on. A step added to the game's table therefore needs a row here too.
 */
#include "shell/tutorial/TutorialSteps.h"

#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "support/Testing.h"

namespace Island {
namespace {

using enum TutorialMessage;
using Power = Utils::SpecialPowerType;
using enum StepEnd;

/// How each step is meant to be shown, written out apart from the game's own table so that a slip in either shows.
struct Expected {
    // The key by which both tests match a row to a step, so the order of the rows has no effect.
    TutorialMessage Message;
    // In seconds, counted afresh for each step of a chain: StartMessage1 waits 3, then
    // StartMessage2 waits 1 of its own and Match3 0.5.
    float Delay;
    bool Spotlight;
    // Compared with the result of EndInThisEdition(), so it is the standard edition's end:
    // Special_Shuffle_Unlock is Action here, though the subscription edition ends it with Arrow.
    StepEnd End;
    // The step that follows, or None where the chain stops: StartMessage1 leads to StartMessage2,
    // which leads to Match3, and there it ends. Two steps may lead to the same one, as both VIP
    // completion messages do to HomeIslandSwapVIPBuildings. The rows that end in Choice or Action
    // have None here.
    TutorialMessage Then;
    // A row that leaves this out still has it compared, so a card given to the wrong step in the
    // game's table fails the test.
    Power Card = Power::None;
};

// clang-format off
const Expected kExpected[] = {
    {StartMessage1, 3, false, Arrow, StartMessage2},
    {StartMessage2, 1, true, Arrow, Match3},
    {Match3, 0.5f, false, Arrow, None},
    {MergeTiles, 0, false, Arrow, None},
    {Survivor1, 0, false, Arrow, None},
    {Survivor1Safe, 0, false, Arrow, Survivor2},
    {Survivor2, 1.25f, false, Arrow, Match4LifeRaft},
    {Match4LifeRaft, 0.5f, false, Arrow, None},
    {SurvivorNeeds, 0.5f, false, Arrow, Match4Shelter},
    {Match4Shelter, 0.5f, false, Arrow, None},
    {T1_EndMessage, 0.5f, false, Tick, None},
    {HomeIsland1, 0, false, Tick, None},
    {HomeIsland2, 0, false, Tick, None},
    {HomeIslandMayor1, 0, false, Tick, HomeIslandMayor2},
    {HomeIslandMayor2, 0.5f, false, Choice, None},
    {HomeIsland_VIP, 0, false, Tick, None},
    {HomeIslandBuildOption, 0, false, Choice, None},
    {HomeIslandBuildOption_Simplified, 0, false, Choice, None},
    {HomeIslandMission1, 0, false, Arrow, HomeIslandMission2},
    {HomeIslandMission2, 0.5f, false, Action, None},
    {HomeIslandDecorations1, 0, false, Arrow, HomeIslandDecorations2},
    {HomeIslandDecorations2, 0.5f, false, Action, None},
    {HomeIslandDecorations3, 0, false, Tick, None},
    {HomeIslandTraderIntro, 0, false, Arrow, None},
    {HomeIslandMaxLivesRenewal1, 0, false, Arrow, None},
    {HomeIslandVIPBuildingComplete, 0, false, Arrow, HomeIslandSwapVIPBuildings},
    {HomeIslandSwapVIPBuildings, 0.5f, false, Tick, None},
    {HomeIslandAllVIPBuildingsComplete, 0, false, Arrow, HomeIslandSwapVIPBuildings},
    {VIPBuildingBuilt1, 0.5f, false, Action, None},
    {VIPBuildingBuilt2, 0.5f, false, Arrow, VIPBuildingBuilt3},
    {VIPBuildingBuilt3, 0.5f, false, Tick, None},
    {VIPFirstRescue1, 0.5f, false, Arrow, VIPFirstRescue2},
    {VIPFirstRescue2, 0.5f, false, Tick, None},
    {TouristsWentHome, 0.5f, false, Tick, None},
    {FreeShelter1, 0.6f, false, Arrow, FreeShelter2},
    {FreeShelter2, 0.5f, false, Arrow, None},
    {FreeShelter3, 0, false, Tick, None},
    {FirstCrate1, 0, false, Arrow, FirstCrate2},
    {FirstCrate2, 0.5f, false, Tick, None},
    {FirstCrate3, 0.5f, false, Tick, None},
    {FirstCrate3SubscriptionMode, 0.5f, false, Tick, None},
    {FirstAppear_Mines1, 0, false, Arrow, FirstAppear_Mines2},
    {FirstAppear_Mines2, 0.5f, false, Tick, None},
    {FirstAppear_VIP1, 0, false, Arrow, FirstAppear_VIP2},
    {FirstAppear_VIP2, 0.5f, false, Tick, None},
    {Food_StartMessage, 0, false, Arrow, Food_CreateFood},
    {Food_CreateFood, 0.5f, false, Arrow, None},
    {Food_CreateShelter, 0.5f, false, Arrow, None},
    {SurvivorInNeed_Land1, 0, false, Arrow, SurvivorInNeed_Land2},
    {SurvivorInNeed_Land2, 0.5f, false, Tick, None},
    {SurvivorInNeed_Shelter1, 0, false, Arrow, SurvivorInNeed_Shelter2},
    {SurvivorInNeed_Shelter2, 0.5f, false, Tick, None},
    {NewMode_Search1, 0, false, Arrow, NewMode_Search2},
    {NewMode_Search2, 0.5f, false, Tick, None},
    {NewMode_Whirlpool, 0, false, Tick, None},
    {NewMode_Pirates1, 0, false, Arrow, NewMode_Pirates2},
    {NewMode_Pirates2, 0.5f, false, Tick, None},
    {NewMode_DefeatPirates1, 0, false, Arrow, NewMode_DefeatPirates2},
    {NewMode_DefeatPirates2, 0.5f, false, Tick, None},
    {NewMode_Volcano1, 0, false, Arrow, NewMode_Volcano2},
    {NewMode_Volcano2, 0.5f, false, Arrow, NewMode_Volcano3},
    {NewMode_Volcano3, 0.5f, false, Arrow, NewMode_Volcano4},
    {NewMode_Volcano4, 0.5f, false, Tick, None},
    {NewMode_IceFloat1, 0, false, Arrow, NewMode_IceFloat2},
    {NewMode_IceFloat2, 0.5f, false, Tick, None},
    {NewMode_TimeAttack, 0, false, Tick, None},
    {NewMode_Tourists1, 0, false, Arrow, NewMode_Tourists2},
    {NewMode_Tourists2, 0.5f, false, Arrow, NewMode_Tourists3},
    {NewMode_Tourists3, 0.5f, false, Tick, None},
    {NewMode_Mountains1, 0, false, Arrow, NewMode_Mountains2},
    {NewMode_Mountains2, 0.5f, false, Tick, None},
    {NewMode_Whales1, 0, false, Arrow, NewMode_Whales2},
    {NewMode_Whales2, 0.5f, false, Tick, None},
    {NewMode_Turtles1, 0, false, Arrow, NewMode_Turtles2},
    {NewMode_Turtles2, 0.5f, false, Tick, None},
    {NewMode_Orcas1, 0, false, Arrow, NewMode_Orcas2},
    {NewMode_Orcas2, 0.5f, false, Tick, None},
    {Special_Dynamite_Unlock, 0, true, Action, None, Power::Dynamite},
    {Special_Dynamite_UnlockSubscriptionMode, 0, true, Arrow, Special_Dynamite_Use, Power::Dynamite},
    {Special_Dynamite_Use, 0.5f, true, Action, None},
    {Special_Dynamite_EndMessage, 0, false, Tick, None},
    {Special_Shuffle_Unlock, 0, true, Action, None, Power::Shuffle},
    {Special_Shuffle_Use, 0.5f, false, Action, None},
    {Special_Magnet_Unlock, 0, true, Action, None, Power::Magnet},
    {Special_Magnet_Use, 0.5f, false, Action, None},
    {Special_Rocket_Unlock, 0, true, Action, None, Power::Rocket},
    {Special_Rocket_Use, 0.5f, false, Action, None},
};
// clang-format on

TEST(TutorialSteps, EveryStepIsShownAsMeant)
{
    for (const Expected& expected : kExpected) {
        // The checks below sit on the same lines for every row, so only this name tells which step
        // failed.
        SCOPED_TRACE(EnumName(expected.Message));
        const TutorialStep* step = FindTutorialStep(expected.Message);
        // Stops the whole test at a missing step, as the lines below dereference it; the rows
        // after it are then not checked.
        ASSERT_TRUE(step);
        EXPECT_FLOAT_EQ(step->Delay, expected.Delay);
        EXPECT_EQ(step->Spotlight, expected.Spotlight);
        EXPECT_EQ(step->EndInThisEdition(), expected.End);
        EXPECT_EQ(step->ThenInThisEdition(), expected.Then);
        EXPECT_EQ(step->Card, expected.Card);
        // Has no column of its own, but follows from the order of the enum: an enumerator placed
        // between NewMode_Tourists1 and NewMode_Tourists3 would be expected to have the tourist
        // guide as well.
        EXPECT_EQ(step->TouristGuide, expected.Message >= NewMode_Tourists1 && expected.Message <= NewMode_Tourists3);
    }
}

TEST(TutorialSteps, OnlyTheOldRocketsStepsAndNoneHaveNoSettings)
{
    for (const TutorialMessage message : EnumValues<TutorialMessage>()) {
        // Searches the Message column alone, so None does not count as described although many
        // rows have it in Then.
        const bool described = std::ranges::find(kExpected, message, &Expected::Message) != std::end(kExpected);
        // Fails both for a row whose step has lost its settings and for a step with settings but
        // no row.
        EXPECT_EQ(FindTutorialStep(message) != nullptr, described) << EnumName(message);
    }
    // These three hold even if someone adds both settings and a row, which the loop alone would
    // accept.
    EXPECT_FALSE(FindTutorialStep(None));
    EXPECT_FALSE(FindTutorialStep(Special_Rocket_OLD_Unlock));
    EXPECT_FALSE(FindTutorialStep(Special_Rocket_OLD_Use));
}

TEST(TutorialSteps, EachStepThatSpeaksHasItsPlainTextOrLetteredOnesNeverBoth)
{
    // With both, the lettered texts would never be shown; with neither, the step would only offer its Next.
    for (const TutorialMessage message : EnumValues<TutorialMessage>()) {
        // Messages without settings have nothing to show, and the simplified build option is
        // exempt from the rule.
        if (!FindTutorialStep(message) || message == HomeIslandBuildOption_Simplified)
            continue;
        const std::string term = "Tutorial/" + EnumName(message);
        // Two booleans that differ mean that exactly one term exists: for MergeTiles, either
        // "Tutorial/MergeTiles" or "Tutorial/MergeTilesA". Only the letter A is looked up, so a
        // gap among later letters goes unnoticed here.
        EXPECT_NE(Localisation::HasTerm(term), Localisation::HasTerm(term + 'A')) << term;
    }
}

TEST(TutorialSteps, TheSubscriptionEditionLeadsFromEachCardToItsUse)
{
    // Has to come before the steps are asked, because the same step answers differently under this
    // flag.
    Utils::SUBSCRIPTION_MODE = true;
    // Dynamite has a separate unlock message for this edition, while the other three reuse the
    // standard one: Special_Magnet_Unlock is Action and None in kExpected, but Arrow and
    // Special_Magnet_Use here.
    const std::pair<TutorialMessage, TutorialMessage> unlockThenUse[] = {
        {Special_Dynamite_UnlockSubscriptionMode, Special_Dynamite_Use},
        {Special_Shuffle_Unlock, Special_Shuffle_Use},
        {Special_Magnet_Unlock, Special_Magnet_Use},
        {Special_Rocket_Unlock, Special_Rocket_Use},
    };
    for (const auto& [unlock, use] : unlockThenUse) {
        SCOPED_TRACE(EnumName(unlock));
        const TutorialStep* step = FindTutorialStep(unlock);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->EndInThisEdition(), Arrow);
        EXPECT_EQ(step->ThenInThisEdition(), use);
    }
    // The standard edition's own unlock step is left as it is.
    EXPECT_EQ(FindTutorialStep(Special_Dynamite_Unlock)->EndInThisEdition(), Action);
}

} // namespace
} // namespace Island
