#pragma once

#include "level/layers/TileCrate.h"
#include "survivors/SurvivorDefinition.h"

#include <optional>
#include <vector>

namespace Island {

class Person_Game;

/// Who has been rescued in this level and what has been collected. The objectives are judged by it, and the counter on
/// the screen follows its events, so a level also plays without that counter.
namespace Rescues {

const std::vector<SurvivorDefinition>& Survivors();
const std::vector<TileCrate::Contents>& Valuables();
int SurvivorCount();
int ValuableCount();

/// Cheers, and ends the level if that was the last one needed.
void AddSurvivor(Ref<Person_Game> person);
/// For a survivor who has come out of the shelter again.
std::optional<SurvivorDefinition> ReturnSurvivor(int survivorID);
void AddClue(TileCrate::Contents valuableType, Vec3 worldPosition);
/// Raises no event.
void Clear();

inline Event<Ref<Person_Game>> SurvivorAdded;
inline Event<int> SurvivorReturned;
inline Event<TileCrate::Contents, Vec3> ValuableAdded;
/// Someone has taken a seat in the rescue boat.
inline Event<> BoatBoarded;

} // namespace Rescues
} // namespace Island
