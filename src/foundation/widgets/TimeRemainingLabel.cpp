#include "foundation/widgets/TimeRemainingLabel.h"

#include "engine/render/Sprite.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/util/TextUtils.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

/// The clock stays put while the text's width only wavers with its digits.
constexpr float kClockSlackLeft = 1.5f;
constexpr float kClockSlackRight = 5;

constexpr const char* kSecondsTerm = "Label/SecondAbbreviation";

} // namespace

void TimeRemainingLabel::Start()
{
    Utils::ApplicationUnpaused.Subscribe(this, [this] { UpdateTimeRemaining(true); });
    Utils::TimerSecondsChanged.Subscribe(this, [this] { UpdateTimeRemaining(false); });
}

void TimeRemainingLabel::SetupTimer(DateTime endTime, CountdownFormat format)
{
    EndTime = endTime;
    _format = std::move(format);
    _format.UseColonFormat |= Localisation::Current().Code == "vi";
    isRunning = true;
    UpdateTimeRemaining(true);
}

void TimeRemainingLabel::UpdateTimeRemaining(bool forceUpdateEvenWhenInactive)
{
    const TimeSpan timeSpan = EndTime - DateTime::UtcNow();
    const bool over = timeSpan <= TimeSpan();
    const bool counting = isRunning && ActiveSelf();
    if (counting && (forceUpdateEvenWhenInactive || Owner().ActiveInHierarchy()))
        Write(over ? FinishedText() : RemainingText(timeSpan));
    if (over && (counting || _format.RaiseEventWhenDisabled)) {
        isRunning = false;
        TimerRanOut.Raise();
    }
}

void TimeRemainingLabel::Write(std::string time)
{
    // A key that the game lacks means no prefix; one that only the current language lacks is reported.
    OutlinedText->SetText(Localisation::HasTerm(_format.PrefixKey)
                              ? Localisation::Format(Localisation::Get(_format.PrefixKey), time)
                              : std::move(time));
    if (!ClockSprite)
        return;
    const float target = ClockSpriteOffset - OutlinedText->GetTextWidth() / 2;
    const float shift = target - ClockSprite->Owner().LocalPosition().x;
    if (shift <= -kClockSlackLeft || shift >= kClockSlackRight)
        Utils::SetLocalX(ClockSprite, target);
}

std::string TimeRemainingLabel::RemainingText(TimeSpan timeSpan) const
{
    if (_format.UseColonFormat) {
        const int seconds = RoundToInt(timeSpan.TotalSeconds());
        return seconds > 0 ? Utils::GetTimerStringUsingColon(seconds) : "00:00";
    }

    const struct Unit {
        int Count;
        const char* Term;
        /// How many units are shown when this is the largest.
        int Shown;
    } units[] = {
        {timeSpan.Days(), "Label/DayAbbreviation", _format.ForceShowMinutes ? 3 : 2},
        {timeSpan.Hours(), "Label/HourAbbreviation", _format.ForceShowSeconds ? 3 : 2},
        {timeSpan.Minutes(), "Label/MinuteAbbreviation", 2},
        {timeSpan.Seconds(), kSecondsTerm, 1},
    };
    const Unit* largest = std::ranges::find_if(units, [](const Unit& unit) { return unit.Count > 0; });
    // The last second reads 0 s: "Finished" waits for the moment the timer runs out, when what it counts down to
    // has ended too, so that the words never say so while it can still be played.
    if (largest == std::end(units))
        return ZeroText();

    std::string text;
    for (int i = 0; i < largest->Shown; ++i) {
        const char* gap = i + 1 < largest->Shown ? " " : "";
        text += std::to_string(largest[i].Count) + GetStringPart(Utils::GetTranslation(largest[i].Term) + gap);
    }
    return text;
}

std::string TimeRemainingLabel::FinishedText() const
{
    if (!_format.TimerFinishedKey.empty())
        return Utils::GetTranslation(_format.TimerFinishedKey);
    return ZeroText();
}

std::string TimeRemainingLabel::ZeroText() const
{
    return _format.UseColonFormat ? "00:00" : "0" + GetStringPart(Utils::GetTranslation(kSecondsTerm));
}

std::string TimeRemainingLabel::GetStringPart(std::string_view s) const
{
    return fmt::format("<size=-{}>{}</size>", _format.LetterSizeReduction, s);
}

Ref<TimeRemainingLabel> AddCountdown(const Ref<OutlinedText>& label)
{
    const auto countdown = label->Owner().Add<TimeRemainingLabel>();
    countdown->OutlinedText = label;
    return countdown;
}

} // namespace Island
