#pragma once

#include "level/layers/TileCrate.h"
#include "survivors/SurvivorDefinition.h"

#include <optional>

namespace Island {

class OutlinedText;
class Person_UI;

/// The objective's icon and progress in the top bar. It follows the events of Rescues, which the board reports to.
class RescueSurvivorsCounter : public Component {
public:
    /// For the level in play.
    void NewGameReset();
    void ClearRescuesAndValuables();
    void UpdateProgressLabel();

    bool IsVisible() const { return Background->ActiveSelf(); }
    int GetCollectedValuablesCount() const { return std::ssize(CollectedValuables); }
    /// The first VIP who was rescued.
    std::optional<SurvivorDefinition> GetRescuedVIPDefinition() const;

    /// Hidden: the figures are only kept here for the tally.
    Ref<Node> RescuedSurvivorsParent;
    Ref<Node> Background;
    Ref<Sprite> Icon;
    Ref<OutlinedText> ProgressLabel;

    /// Both in the order in which they came.
    std::vector<Ref<Person_UI>> RescuedSurvivors;
    std::vector<TileCrate::Contents> CollectedValuables;

protected:
    void Awake() override;
    void Update() override;

private:
    void AddSurvivor(const SurvivorDefinition& survivor, bool animate);
    void ReturnSurvivor(int survivorID);
    void AddClue(TileCrate::Contents valuableType, Vec3 worldPosition);
    void OnPiratesRemainingChanged();
    void OnBoatBoarded();
    /// Those whom the objective counts as rescued so far.
    int RescuedCount() const;
    std::string ValuablesText() const;
    Routine SetLabelWithDelay(std::string text, float delay);
};

} // namespace Island
