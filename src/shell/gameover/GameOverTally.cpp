/*
 * Settles a finished level: what was brought home, what diamonds that adds, and what goes into the
 * player's save. TallySurvivors clears the save's marks of the last level, sends the level to the
 * tally for its kind, and then works out what is owed by comparing GameState::DiamondsEarnt before
 * and after. The tallies gather people or valuables through TakePeople, TakeValuables or
 * TakeFromCounter, and the totals those set feed the record. The diamonds and points owed are paid
 * out afterwards, by GrantBonus in parts or by SettleTally in full. RecordLoss stands apart: it
 * writes a record and leaves the amounts owed alone.
 */
#include "island_catalogue/Milestones.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "live/daily/DailyChallengeScreen.h"
#include "match/Game.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SaveUtils.h"
#include "services/AchievementDefinitions.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/hud/Person_UI.h"
#include "shell/hud/RescueSurvivorsCounter.h"

namespace Island {
namespace {

using Reason = GameState::EndGameReason;

/// The level's record, of the kind that the level needs, with nobody brought home.
void RecordWithoutRescues(bool won, int distance, bool quit)
{
    if (GameRules::IsDailyChallengeLevel)
        Utils::playerSave->RecordEndOfDailyChallengeLevel(won, distance, quit);
    else
        Utils::playerSave->RecordEndOfLevel(won, 0, 0, false, distance, quit);
}

/// Puts away the counter's figures as it reads them.
std::vector<SurvivorDefinition> TakeFromCounter()
{
    // The definition is copied out before its figure is put away, and the list keeps the counter's
    // order.
    std::vector<SurvivorDefinition> people;
    for (const Ref<Person_UI>& figure : Utils::gameUI->RescueSurvivorsCounter->RescuedSurvivors) {
        people.push_back(figure->Definition);
        figure->Deactivate();
    }
    return people;
}

std::vector<SurvivorDefinition> PassengersOfTheBoat()
{
    // In contrast to TakeFromCounter, this leaves the passengers as they are on the board.
    std::vector<SurvivorDefinition> people;
    for (const Ref<Person_Game>& passenger : Utils::game->gb->SurvivorsNotOnTiles)
        people.push_back(passenger->Definition);
    return people;
}

} // namespace

void GameOverScreen::RecordLoss(bool quit)
{
    // A tourist level has its own record, which takes neither the distance nor whether the player
    // quit.
    if (GameRules::IsTouristLevel())
        Utils::playerSave->RecordEndOfTouristLevel(0, 0);
    else
        RecordWithoutRescues(false, Utils::game->GetDistanceFromGoal(), quit);
}

void GameOverScreen::TallySurvivors()
{
    const int distance = Utils::game->GetDistanceFromGoal();
    // Noted before any tally adds to DiamondsEarnt, so that the difference at the end is what the
    // tally itself brought.
    const int earnedInLevel = GameState::DiamondsEarnt;
    PlayerSave& save = *Utils::playerSave;
    // Cleared before the branches below, because TallyTourists and TallyEventLevel set their own
    // mark again; cleared later, those marks would be lost.
    save.SurvivorQueueIsTourists = save.LastLevelPlayedWasAnEvent = save.LastLevelPlayedWasDailyChallenge = false;
    save.LastPlayedDailyChallengeDate = DateTime::MinValue();

    if (GameRules::IsCoreLevel() || GameRules::IsDailyChallengeLevel)
        TallyCoreOrDailyLevel(distance);
    else if (GameRules::IsTouristLevel())
        TallyTourists();
    else if (GameRules::IsEventLevel())
        TallyEventLevel(distance);

    // An event level leaves these two mission figures untouched and reports its progress through
    // EventProgressQueue instead.
    if (!save.LastLevelPlayedWasAnEvent) {
        GameState::Mission_SurvivorsRescued = std::ssize(save.SurvivorAndVIPUnloadQueue);
        GameState::Mission_ValuablesRecovered = save.ValuableQueue;
    }
    const bool hasNoGoal = GameRules::Rules->WinCondition == Utils::WinCondition::None;
    // Bringing survivors home completes the level for missions where it has no win condition; with
    // one, it takes MissionWon.
    GameState::Mission_LevelsCompleted = GameState::GameOverReason == Reason::MissionWon ||
                                         (GameState::GameOverReason == Reason::SurvivorsRescued && hasNoGoal);
    // If 10 diamonds were earned in play and the tally raised the figure to 25, 15 are owed here.
    diamondsOwed = GameState::DiamondsEarnt - earnedInLevel;
    pointsOwed = totalRescued;
    // Comes after the records and queues have been filled in, so that they are part of what is
    // saved.
    SaveUtils::Save("Level was completed");
}

void GameOverScreen::TallyCoreOrDailyLevel(int distance)
{
    // Rescuing survivors counts as a win here even where the level's goal was something else,
    // unlike in Mission_LevelsCompleted.
    const bool won =
        GameState::GameOverReason == Reason::MissionWon || GameState::GameOverReason == Reason::SurvivorsRescued;
    if (won && GameRules::IsCoreLevel())
        Utils::ReturnLife();
    if (won && GameRules::IsDailyChallengeLevel)
        Utils::gameUI->DailyChallengeScreen->RecordDailyChallengeProgress(GameRules::DailyChallengeDate,
                                                                          GameRules::DailyChallengeLevelIndex);
    // A loss ends here, before anyone is taken from the counter and before required is set.
    if (!won)
        return RecordWithoutRescues(false, distance, false);

    required = GameRules::Rules->WinConditionSurvivorValue;
    // Valuables are tallied just for a clue level whose mission was won. A clue level that ended
    // with SurvivorsRescued still goes through TallyRescues.
    if (GameState::GameOverReason != Reason::MissionWon ||
        GameRules::Rules->WinCondition != Utils::WinCondition::CollectClues)
        return TallyRescues(distance);

    TakeValuables();
    GameState::DiamondsEarnt += valuablesCollected * Utils::DIAMONDS_FOR_VALUABLES;
    // A daily challenge pays the diamonds for valuables but leaves this lifetime figure alone.
    if (GameRules::IsCoreLevel())
        Utils::playerSave->Stat_TotalValuablesRecovered += valuablesCollected;
    RecordWithoutRescues(true, distance, false);
}

void GameOverScreen::TallyRescues(int distance)
{
    // A function rather than a value, as it is read twice: before TakePeople, and again when the
    // record is written, to tell whether these rescues reached a new stage.
    const auto stage = [] { return HomeIslandDefinitions::GetStageNumber(Utils::GetRescuedSurvivorCount()); };
    const int stageBefore = stage();
    // In a pirate level the people come from the boat, not from the counter. People from a daily
    // challenge are queued with the tourist flag set.
    TakePeople(GameRules::IsPirateLevel() ? PassengersOfTheBoat() : TakeFromCounter(),
               GameRules::IsDailyChallengeLevel);
    // Pays for people beyond the number required, not counting a VIP. With 5 required, 8 people
    // give 3 extras; 3 people give -2, which is raised to 0 so that nothing is taken away.
    GameState::DiamondsEarnt += std::max<int>(std::ssize(NormalSurvivors) - required, 0) * Utils::DIAMONDS_FOR_EXTRAS;

    PlayerSave& save = *Utils::playerSave;
    if (GameRules::IsCoreLevel()) {
        save.RecordEndOfLevel(true, totalRescued, VIPSurvivor ? 1 : 0, stageBefore < stage(), distance, false);
        if (!NormalSurvivors.empty())
            AchievementDefinitions::UpdateSurvivorAchievements();
    } else {
        RecordWithoutRescues(true, distance, false);
    }
    if (VIPSurvivor)
        AchievementDefinitions::UpdateVIPAchievements();
    // Counts the VIP too, and daily challenges as well as core levels.
    save.Stat_HighestRescueCount = std::max<int>(save.Stat_HighestRescueCount, totalRescued);
}

void GameOverScreen::TallyTourists()
{
    Utils::playerSave->SurvivorQueueIsTourists = true;
    TakePeople(TakeFromCounter(), true);
    // Each tourist pays, with no required number to pass first; a VIP's bonus has already been
    // added by TakePeople.
    GameState::DiamondsEarnt += std::ssize(NormalSurvivors) * Utils::DIAMONDS_FOR_TOURISTS;
    Utils::playerSave->RecordEndOfTouristLevel(totalRescued, VIPSurvivor ? 1 : 0);
}

void GameOverScreen::TallyEventLevel(int distance)
{
    PlayerSave& save = *Utils::playerSave;
    save.LastLevelPlayedWasAnEvent = true;
    if (GameRules::IsEndlessCrateLevel()) {
        TakeValuables();
        // TakeValuables has set totalRescued to the number of valuables, so that number is the
        // event's progress, while the level's record gets no rescues.
        save.EventProgressQueue = totalRescued;
        save.RecordEndOfLevel(true, 0, 0, false, distance, false);
    } else if (GameRules::IsPenguinLevel()) {
        // Penguins do not go through TakePeople, so none is set apart as a VIP and no VIP bonus is
        // added.
        NormalSurvivors = TakeFromCounter();
        for (const SurvivorDefinition& penguin : NormalSurvivors)
            Utils::AddRescuedSurvivor(penguin, false);
        save.EventProgressQueue = totalRescued = std::ssize(NormalSurvivors);
        save.RecordEndOfLevel(true, totalRescued, 0, false, 0, false);
    }
}

void GameOverScreen::GrantBonus(int diamonds)
{
    // Never grants more than is still owed: with 15 owed, a request for 10 grants 10, and a second
    // one grants the remaining 5.
    const int granted = std::min(diamonds, diamondsOwed);
    diamondsOwed -= granted;
    totalDiamondsEarnedAsBonus += granted;
    Utils::AddDiamonds(granted, Utils::DiamondSource::Earned_Bonus);
}

void GameOverScreen::SettleTally()
{
    GrantBonus(diamondsOwed);
    // The exchange leaves no points owed, and GrantBonus has brought the diamonds to 0, so calling
    // this again adds nothing more.
    Utils::LeaderboardScore += std::exchange(pointsOwed, 0);
}

void GameOverScreen::TakeValuables()
{
    Valuables = Utils::gameUI->RescueSurvivorsCounter->CollectedValuables;
    // One count serves as the save's queue, the figure for the diamonds and the total that becomes
    // pointsOwed.
    Utils::playerSave->ValuableQueue = valuablesCollected = totalRescued = std::ssize(Valuables);
}

/// Queues them for the island, and counts a VIP's bonus.
void GameOverScreen::TakePeople(const std::vector<SurvivorDefinition>& people, bool areTourists)
{
    // A VIP is kept out of NormalSurvivors, which TallyRescues measures against the required
    // number, but is queued like the others.
    for (const SurvivorDefinition& person : people) {
        if (person.IsVIP)
            VIPSurvivor = person;
        else
            NormalSurvivors.push_back(person);
        Utils::AddRescuedSurvivor(person, areTourists);
    }
    totalRescued = std::ssize(NormalSurvivors) + (VIPSurvivor ? 1 : 0);
    if (VIPSurvivor)
        GameState::DiamondsEarnt += Utils::DIAMONDS_FOR_VIPS;
}

} // namespace Island
