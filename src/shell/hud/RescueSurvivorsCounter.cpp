/*
 * Keeps the tally of rescued survivors and collected valuables for the level in play, and turns it
 * into the progress text. Awake ties each event to a small handler, which changes the tally where
 * it has to and then has UpdateProgressLabel write the text that suits the win condition.
 * Valuables go another way: they are counted at once, but a routine writes their text later. The
 * text is worked out from the lists, so a handler must change its list before it asks for the
 * text. The label needs GameRules::Rules to be set.
 */
#include "shell/hud/RescueSurvivorsCounter.h"

#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "match/Game.h"
#include "shell/hud/Person_UI.h"
#include "shell/rewards/CollectedItem.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

using Utils::WinCondition;

constexpr float kAutoPlayLabelDelay = 0.01f;

/// The pop-up's picture, except that on a daily challenge every beach has its tourist.
std::string ObjectiveIconName()
{
    // Only this one picture has a variant: on a daily challenge it becomes
    // "icon_survivorbeach_tourist", and other names pass through as they are.
    const std::string name = GameRules::GetObjectiveSprite();
    return GameRules::IsDailyChallengeLevel && name == "icon_survivorbeach" ? name + "_tourist" : name;
}

// Both numbers are grouped in the player's culture; 3 of 10 reads "3/10".
std::string OutOf(int count, int target)
{
    return fmt::format("{}/{}", Culture::Grouped(count), Culture::Grouped(target));
}

} // namespace

void RescueSurvivorsCounter::Awake()
{
    // The event brings a person of the board, while the tally needs only the definition, hence the
    // lambda.
    Rescues::SurvivorAdded.Subscribe(this, [this](Ref<Person_Game> person) { AddSurvivor(person->Definition, true); });
    Rescues::SurvivorReturned.Subscribe(this, &RescueSurvivorsCounter::ReturnSurvivor);
    Rescues::ValuableAdded.Subscribe(this, &RescueSurvivorsCounter::AddClue);
    GameState::PiratesRemainingChanged.Subscribe(this, &RescueSurvivorsCounter::OnPiratesRemainingChanged);
    Rescues::BoatBoarded.Subscribe(this, &RescueSurvivorsCounter::OnBoatBoarded);
}

void RescueSurvivorsCounter::Update()
{
    for (const Ref<Person_UI>& figure : RescuedSurvivors)
        figure->UpdateGameUIAnimation();
}

void RescueSurvivorsCounter::NewGameReset()
{
    // A count that is still on its way belongs to the level before.
    StopAllRoutines();
    Background->SetActive(true);
    // Must come before the label is written, or the new level would open with the old level's
    // count.
    ClearRescuesAndValuables();
    Icon->SetSprite(ObjectiveIconName());
    UpdateProgressLabel();
}

void RescueSurvivorsCounter::ClearRescuesAndValuables()
{
    for (const Ref<Person_UI>& figure : RescuedSurvivors)
        figure->Deactivate();
    // The list goes only after the loop, which needs it to reach the figures and switch them off.
    RescuedSurvivors.clear();
    CollectedValuables.clear();
    Rescues::Clear();
}

void RescueSurvivorsCounter::UpdateProgressLabel()
{
    const LevelDefinition& level = *GameRules::Rules;
    switch (level.WinCondition) {
    case WinCondition::CollectClues:
    case WinCondition::EndlessCrates: ProgressLabel->SetText(ValuablesText()); break;
    case WinCondition::DefeatPirates:
        ProgressLabel->SetTextAndPulseIfDifferent(OutOf(GameState::PiratesDefeated(), level.Pirates_TotalCount),
                                                  level.Pirates_TotalCount > 0);
        break;
    default:
        const int rescued = RescuedCount();
        // A target of 0 stands for no target, and the label is then a bare count: 4 rescued reads
        // "4/10" with a target of 10, but "4" with none. Penguin levels read that way whatever
        // their survivor value is.
        const int target =
            level.WinCondition == WinCondition::None || level.Penguins ? 0 : level.WinConditionSurvivorValue;
        ProgressLabel->SetTextAndPulseIfDifferent(target > 0 ? OutOf(rescued, target) : Culture::Grouped(rescued),
                                                  rescued > 0);
    }
}

int RescueSurvivorsCounter::RescuedCount() const
{
    // Held out against the pirates, the level is won with the survivors who sit in the boat, and the end counts those:
    // the counter counts them too, from the start, rather than the nobody who is rescued on the way.
    if (GameRules::Rules->WinCondition == WinCondition::SurvivePirates && Utils::game)
        return std::ssize(Utils::game->gb->SurvivorsNotOnTiles);
    return std::ssize(RescuedSurvivors);
}

std::string RescueSurvivorsCounter::ValuablesText() const
{
    const LevelDefinition& level = *GameRules::Rules;
    const int collected = GetCollectedValuablesCount();
    return level.WinCondition == WinCondition::CollectClues ? OutOf(collected, level.WinConditionSurvivorValue)
                                                            : Culture::Grouped(collected);
}

std::optional<SurvivorDefinition> RescueSurvivorsCounter::GetRescuedVIPDefinition() const
{
    // Figures are kept in order of rescue, so the first match is the earliest VIP. The definition
    // is copied out and stays valid after the figures are cleared.
    for (const Ref<Person_UI>& figure : RescuedSurvivors) {
        if (SurvivorDefinitions::IsVIPType(figure->Definition.SurvivorType))
            return figure->Definition;
    }
    return std::nullopt;
}

void RescueSurvivorsCounter::AddSurvivor(const SurvivorDefinition& survivor, bool animate)
{
    const Ref<Person_UI> figure = Utils::objectManager->GetUIPerson();
    figure->Activate(survivor, *RescuedSurvivorsParent, animate);
    RescuedSurvivors.push_back(figure);
    UpdateProgressLabel();
}

void RescueSurvivorsCounter::ReturnSurvivor(int survivorID)
{
    // An ID that is not in the tally is ignored, and the label is left alone.
    const auto found = std::ranges::find(RescuedSurvivors, survivorID,
                                         [](const Ref<Person_UI>& figure) { return figure->Definition.SurvivorID; });
    if (found == RescuedSurvivors.end())
        return;
    (*found)->Deactivate();
    // Erased last, as this ends the iterator through which the figure was just switched off.
    RescuedSurvivors.erase(found);
    UpdateProgressLabel();
}

void RescueSurvivorsCounter::AddClue(TileCrate::Contents valuableType, Vec3 worldPosition)
{
    Utils::objectManager->GetCollectedItem()->ActivateAsValuable(valuableType, this, worldPosition);
    // Counted before ValuablesText is called below, so that the text includes this one. The text
    // is fixed now and shown after the delay: two quick finds write "1/5" and then "2/5", each in
    // its turn, while GetCollectedValuablesCount already says 2.
    CollectedValuables.push_back(valuableType);
    StartRoutine(SetLabelWithDelay(ValuablesText(),
                                   GameState::AutoPlay ? kAutoPlayLabelDelay : CollectedItem::kValuableSeconds));
}

// The text is taken by value because the routine outlives the call that started it; a reference to
// the caller's temporary would dangle by the time the wait is over.
Routine RescueSurvivorsCounter::SetLabelWithDelay(std::string text, float delay)
{
    co_await Seconds(delay);
    ProgressLabel->SetText(std::move(text));
}

void RescueSurvivorsCounter::OnBoatBoarded()
{
    // Boarding changes the count only where the survivors in the boat are what is counted. With no
    // rules set the event is ignored.
    if (GameRules::Rules && GameRules::Rules->WinCondition == WinCondition::SurvivePirates)
        UpdateProgressLabel();
}

void RescueSurvivorsCounter::OnPiratesRemainingChanged()
{
    if (GameRules::Rules->WinCondition == WinCondition::DefeatPirates)
        UpdateProgressLabel();
}

} // namespace Island
