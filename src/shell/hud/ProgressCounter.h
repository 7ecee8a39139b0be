#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class TextEffect;

/// A bar that shows the population or the valuables against the island's next milestone, and counts up to a new total.
class ProgressCounter : public Component {
public:
    enum class CounterType { Population, Valuables };

    /// The full bar's width in the map's top bar, in pixels of its picture.
    static constexpr float kNavBarSize = 264;

    /// Shows the count without what still waits on the boat.
    void Setup(float maxSize, bool show);
    /// Goes on to the present count. True when that is in a later stage.
    bool UpdateProgress(bool animate);
    void Show();
    void Hide(bool animate);
    /// `adjustment` is the count at which the stage began.
    void UpdateUI(double progress, int milestone, int adjustment);

    CounterType ProgressBarType = CounterType::Population;
    Ref<OutlinedText> ProgressLabel;
    Ref<SlicedSprite> ProgressBar;
    Ref<SlicedSprite> ProgressBackground;
    Ref<Sprite> IconSprite;
    /// These two may be absent.
    Ref<OutlinedText> LinkedUILabel;
    Ref<TextEffect> LevelUpTextEffect;

protected:
    void Awake() override;
    void Update() override;

private:
    int WaitingToBeUnloaded() const;
    void EnterStageOf(double count);
    void HideLevelUpMessage();
    void StopSliding();
    Routine SlideAway();
    Routine RideTheBar();

    int startTotal = 0;
    int endTotal = 0;
    int currentMilestone = 0;
    int currentLevel = 0;
    int currentAdjustment = 0;
    /// What the labels show, written again in the culture of a new language.
    double shownProgress = 0;
    /// How far the count-up has come, from 0 to 1.
    float counter = 0;
    float _barMaxSize = kNavBarSize;
};

} // namespace Island
