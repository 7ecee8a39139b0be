#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;

/// How a countdown is written.
struct CountdownFormat {
    /// "4:05" in place of "4m 5s". Vietnamese always has it.
    bool UseColonFormat = false;
    /// Raises TimerRanOut also while the label is hidden or stopped, and then at every refresh.
    bool RaiseEventWhenDisabled = false;
    /// The term of a text with "{0}" for the time.
    std::string PrefixKey;
    int LetterSizeReduction = 20;
    /// The term shown when the time is up.
    std::string TimerFinishedKey;
    /// A third unit, after hours and minutes or after days and hours.
    bool ForceShowSeconds = false;
    bool ForceShowMinutes = false;
};

/// Shows the time left until a moment, refreshed by Utils::TimerSecondsChanged.
class TimeRemainingLabel : public Component {
public:
    /// `endTime` is in UTC.
    void SetupTimer(DateTime endTime, CountdownFormat format = {});
    /// The label keeps its text.
    void ClearTimer() { isRunning = false; }

    Event<> TimerRanOut;

    Ref<Island::OutlinedText> OutlinedText;
    /// If there is one, it is kept to the left of the text.
    Ref<Sprite> ClockSprite;
    float ClockSpriteOffset = -18;

    bool isRunning = false;
    DateTime EndTime{2020, 1, 1, 0, 0, 0, DateTimeKind::Utc};

protected:
    void Start() override;
    void OnEnable() override { UpdateTimeRemaining(true); }

private:
    void UpdateTimeRemaining(bool forceUpdateEvenWhenInactive);
    void Write(std::string time);
    std::string RemainingText(TimeSpan timeSpan) const;
    std::string FinishedText() const;
    std::string ZeroText() const;
    std::string GetStringPart(std::string_view s) const;

    CountdownFormat _format;
};

/// Makes `label` a countdown.
Ref<TimeRemainingLabel> AddCountdown(const Ref<OutlinedText>& label);

} // namespace Island
