/*
 * Gives an opening level at most one introduction, picked from a table whose order is its
 * priority. Each row pairs a condition, drawn from the level's rules, the running tutorial and the
 * save, with a message, a follow-up action or both. The first row whose condition holds wins, and
 * its message goes up before its action runs. The save's flags are only read here, and the rules
 * and the save must both be in place before the call, as they are dereferenced at once.
 */
#include "shell/LevelIntroductions.h"

#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"
#include "shell/tutorial/TutorialScreen.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

constexpr float kFirstRotationDelay = 0.8f;

struct Introduction {
    bool Applies;
    TutorialMessage Message;
    // Null for a row that only shows a message.
    void (*Then)() = nullptr;
};

void SetUpCards()
{
    Utils::gameUI->SetupSpecialButtons(false);
}

void StartWhirlpool()
{
    Utils::game->RotateBoard(kFirstRotationDelay);
}

} // namespace

void IntroduceLevel()
{
    using Lesson = GameState::TutorialType;
    using Goal = Utils::WinCondition;
    using enum TutorialMessage;

    const LevelDefinition& level = *GameRules::Rules;
    const PlayerSave& save = *Utils::playerSave;
    // What the level could teach, and what this player is being taught: some lessons are given only once.
    const Lesson lesson = level.TutorialType;
    const Lesson running = GameState::CurrentTutorial();
    const Goal goal = level.WinCondition;

    // Every condition is worked out here, before anything is shown, so showing a message cannot
    // change the choice. Moving a row changes which lesson wins: a whirlpool level not yet seen
    // stops at its message row at the latest, and only once it is seen can it reach the last row,
    // which turns the board without a word.
    const Introduction introductions[] = {
        {lesson == Lesson::Diamonds && !save.SeenDiamondCrates, FirstCrate1},
        {running == Lesson::Food, Food_StartMessage},
        {lesson == Lesson::Search, NewMode_Search1},
        {lesson == Lesson::Mountains, NewMode_Mountains1},
        {lesson == Lesson::Whales, NewMode_Whales1},
        {lesson == Lesson::Turtles, NewMode_Turtles1},
        {lesson == Lesson::Orcas, NewMode_Orcas1},
        {running == Lesson::Special_Dynamite,
         Utils::SUBSCRIPTION_MODE ? Special_Dynamite_UnlockSubscriptionMode : Special_Dynamite_Unlock, SetUpCards},
        {running == Lesson::Special_Shuffle, Special_Shuffle_Unlock, SetUpCards},
        {running == Lesson::Special_Magnet, Special_Magnet_Unlock, SetUpCards},
        {running == Lesson::Special_Rocket, Special_Rocket_Unlock, SetUpCards},
        {running == Lesson::Special_Rocket_OLD, Special_Rocket_OLD_Unlock, SetUpCards},
        {lesson == Lesson::VIPs && !save.SeenVIPs, None, SurvivorDefinitions::ForceNextVIPType},
        {GameRules::IsTouristLevel() && !save.SeenLevelType_TouristMode, NewMode_Tourists1},
        {level.Volcano_Allow && !save.SeenLevelType_Volcanoes, NewMode_Volcano1},
        {level.IsWhirlpoolLevel && !save.SeenLevelType_Whirlpool, NewMode_Whirlpool},
        {level.GameMode == Utils::GameMode::Time && !save.SeenLevelType_TimeAttack, NewMode_TimeAttack},
        {goal == Goal::AllFloatingSurvivorsRescued && !save.SeenLevelType_IceFloat, NewMode_IceFloat1},
        {goal == Goal::SurvivePirates && !save.SeenLevelType_Pirates, NewMode_Pirates1},
        {goal == Goal::DefeatPirates && !save.SeenLevelType_DefeatPirates, NewMode_DefeatPirates1},
        {level.IsWhirlpoolLevel, None, StartWhirlpool},
    };

    // The member pointer serves as the test, so this finds the first row with Applies set.
    const auto chosen = std::ranges::find_if(introductions, &Introduction::Applies);
    if (chosen == std::end(introductions))
        return;
    // None marks a row that acts silently, such as the one for VIPs.
    if (chosen->Message != None)
        Utils::tutorialScreen->ShowTutorial(chosen->Message);
    if (chosen->Then)
        chosen->Then();
}

} // namespace Island
