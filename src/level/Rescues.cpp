/*
 * Keeps the level's rescued survivors and collected valuables in two lists, and raises an event
 * after an entry is added or a survivor is taken back.
 */
#include "level/Rescues.h"

#include "foundation/sound/SoundManager.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "match/Game.h"

namespace Island::Rescues {
namespace {

std::vector<SurvivorDefinition> survivors;
std::vector<TileCrate::Contents> valuables;

} // namespace

const std::vector<SurvivorDefinition>& Survivors()
{
    return survivors;
}

const std::vector<TileCrate::Contents>& Valuables()
{
    return valuables;
}

int SurvivorCount()
{
    return static_cast<int>(survivors.size());
}

int ValuableCount()
{
    return static_cast<int>(valuables.size());
}

void AddSurvivor(Ref<Person_Game> person)
{
    GameState::SurvivorOrValuableRescuedThisTurn = true;
    // Stored before the event and the game call, so that both already find this survivor in the
    // count.
    survivors.push_back(person->Definition);
    SurvivorAdded.Raise(person);
    Utils::game->SurvivorRescued();
    Utils::soundManager->PlaySound(SoundManager::EffectType::Cheer);
}

std::optional<SurvivorDefinition> ReturnSurvivor(int survivorID)
{
    // An unknown ID gives an empty result and raises no event.
    const auto found = std::ranges::find(survivors, survivorID, &SurvivorDefinition::SurvivorID);
    if (found == survivors.end())
        return std::nullopt;
    // Moved out first, because erasing invalidates the iterator. The event comes last, so
    // listeners see the shortened list.
    SurvivorDefinition definition = std::move(*found);
    survivors.erase(found);
    SurvivorReturned.Raise(survivorID);
    return definition;
}

void AddClue(TileCrate::Contents valuableType, Vec3 worldPosition)
{
    GameState::SurvivorOrValuableRescuedThisTurn = true;
    valuables.push_back(valuableType);
    ValuableAdded.Raise(valuableType, worldPosition);
}

void Clear()
{
    survivors.clear();
    valuables.clear();
}

} // namespace Island::Rescues
