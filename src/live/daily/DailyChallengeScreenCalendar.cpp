// Selecting a day, and drawing the month around it.

#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/util/TextUtils.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "live/DailyDefinitions.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/daily/DailyWidgets.h"
#include "progress/PlayerSave.h"
#include "services/VideoAds.h"

namespace Island {
namespace {

using namespace DailyCalendar;

constexpr int kColumns = 7;
constexpr int kLevelsPerDay = MonthlyLevelListDefinition::LevelsPerDay;
constexpr float kRibbonGrowSeconds = 0.25f;
constexpr float kFootShrinkSeconds = 0.1f;
constexpr float kFootGrowSeconds = 0.2f;

/// Monday is 0.
int ColumnOf(DateTime date)
{
    return (static_cast<int>(date.DayOfWeek()) + kColumns - 1) % kColumns;
}

void EnableArrow(ui::ButtonView& arrow, bool enabled)
{
    arrow.Button->SetEnabled(enabled);
    arrow.SetAlpha(enabled ? 1 : 0.5f);
}

std::string CountText(int progress)
{
    return fmt::format("{} / {}", Culture::Grouped(progress), Culture::Grouped(kLevelsPerDay));
}

} // namespace

void DailyChallengeScreen::SetSelectedDate(DateTime date, DayBarChange change)
{
    SelectedDate = date.Date();
    const auto& month = ProgressOf(date);
    SelectedIndex = SelectedLevel = -1;
    if (!month.IsDayFullyComplete(date.Day())) {
        SelectedIndex = month.GetProgressForDay(date.Day());
        SelectedLevel = DailyDefinitions::GetDefinitionForMonth(date).GetLevelNumber(date.Day(), SelectedIndex);
    }
    UpdateCalendar(change);
}

void DailyChallengeScreen::UpdateCalendar(DayBarChange change)
{
    const int progress = ProgressOf(SelectedDate).GetProgressForDay(SelectedDate.Day());
    holdDayComplete = change == DayBarChange::Animated && progress >= kLevelsPerDay;
    UpdateDays();
    EnableArrow(*NextMonthButton, IsMonthAllowed(SelectedDate.AddMonths(1)));
    EnableArrow(*PreviousMonthButton, IsMonthAllowed(SelectedDate.AddMonths(-1)));
    UpdateMilestones();

    const int month = SelectedDate.Month();
    CurrentMonthLabel->SetText(Localisation::Format(Utils::GetMonthName(month, false), SelectedDate.Year()));
    ProgressBarLabel->SetText(Localisation::Format(Utils::GetMonthName(month, true), SelectedDate.Day()));
    SetProgressBarSprite(progress, change);
    UpdatePlayButtons();
}

void DailyChallengeScreen::UpdateDays()
{
    const auto& month = ProgressOf(SelectedDate);
    const DateTime first = FirstOfMonth(SelectedDate);
    for (const Ref<DailyDateButton>& button : dailyDateButtons) {
        const int day = button->Date;
        button->SetActive(day <= LastOfMonth(first).Day());
        if (!button->ActiveSelf())
            continue;
        const auto [row, column] = std::div(ColumnOf(first) + day - 1, kColumns);
        const int fromCentre = column - kColumns / 2;
        Utils::SetLocalXY(button, DATE_BUTTON_SIZE * fromCentre, -DATE_BUTTON_SIZE * row);
        button->Enabled = first.AddDays(day - 1) <= DateTime::Today();
        button->Complete = month.IsDayFullyComplete(day) && !(holdDayComplete && day == SelectedDate.Day());
        button->InProgress = !button->Complete && month.GetProgressForDay(day) > 0;
        button->Selected = day == SelectedDate.Day();
        button->UpdateButton();
    }
}

void DailyChallengeScreen::UpdatePlayButtons()
{
    const bool isComplete = SelectedIndex < 0;
    const bool isFree = !isComplete && SelectedDate == DateTime::Today() &&
                        ProgressOf(SelectedDate).GetTotalAttemptsForCurrentLevel(SelectedDate.Day()) == 0;
    // A day whose bar is still filling shows neither its buttons, as it has nothing left to play, nor its end.
    ShowFootPart(*DayCompleteParent, nullptr, isComplete && !holdDayComplete);
    ShowFootPart(Daily_PlayButton_Free->Owner(), Daily_PlayButton_Free->Button.Get(), isFree);
    ShowFootPart(Daily_PlayButton_VideoAd->Owner(), Daily_PlayButton_VideoAd->Button.Get(), !isComplete && !isFree);
    // A day that offers no video has no word about the last one either.
    if (isComplete || isFree)
        VideoEndedEarly->Hush();
    ShowFootPart(Daily_PlayButton_Diamonds->Owner(), Daily_PlayButton_Diamonds->Button.Get(), !isComplete && !isFree);

    const bool hasVideo = Utils::videoAds->IsRewardedVideoAvailable();
    Daily_PlayButton_VideoAd->SetOn(hasVideo);
    Daily_PlayButton_VideoAd->Text->SetForegroundColour(hasVideo ? Color::White() : Utils::Color_DisabledTextGrey);
    Daily_PlayButton_VideoAd->Button->PressedScale = hasVideo ? 0.98f : 1;
}

void DailyChallengeScreen::ShowFootPart(Node& part, Button* button, bool shown)
{
    // What goes takes no press, so that a tap meant for it does not play the newly chosen day.
    if (button)
        button->SetEnabled(shown);
    if (!footSwaps) {
        Tween::Cancel(part);
        part.SetLocalScale(1);
        part.SetActive(shown);
        return;
    }
    // Chosen by the player, a day's foot changes as the one part shrinks away and the other grows in its place,
    // without overshoot, as the two halves stand close.
    const bool shrinking = part.ActiveSelf() && part.LocalScale().x < 1;
    if (shown == part.ActiveSelf() && !shrinking)
        return;
    Tween::Cancel(part);
    if (shown) {
        part.SetActive(true);
        part.SetLocalScale(0);
        Tween::Scale(part, 1, kFootGrowSeconds).Ease(Ease::OutQuad).Delay(kFootShrinkSeconds);
    } else {
        Tween::Scale(part, 0, kFootShrinkSeconds).Ease(Ease::InQuad).OnComplete([gone = Ref<Node>(part)] {
            if (gone)
                gone->SetActive(false);
        });
    }
}

void DailyChallengeScreen::SelectDay(DateTime date)
{
    // The word about a video closed early was for the day chosen until now.
    if (date.Date() != SelectedDate)
        VideoEndedEarly->Hush();
    footSwaps = true;
    SetSelectedDate(date);
    footSwaps = false;
}

void DailyChallengeScreen::SetProgressBarSprite(int progress, DayBarChange change)
{
    dayBarFill.Stop();
    dayBarStep.Stop();
    dayBarHighlight.Stop();
    if (progress >= kLevelsPerDay)
        Utils::playerSave->SeenDailyChallengeDayComplete = true;

    const bool fills = change == DayBarChange::Animated && progress > 0;
    const int shown = fills ? progress - 1 : progress;
    ProgressBarCountLabel->SetText(CountText(shown));
    DayBar->ShowSteps(shown);
    if (fills)
        dayBarFill = StartRoutine(FillAndHighlightDayBar(progress));
}

Routine DailyChallengeScreen::FillAndHighlightDayBar(int progress)
{
    const bool isLearning = !Utils::playerSave->SeenDailyChallengeDayComplete;
    const auto pace = isLearning ? DailyProgressBar::Pace::Slow : DailyProgressBar::Pace::Brisk;
    co_await Seconds((slowAnimations ? 0.75f : 0.5f) + (isLearning ? 0.5f : 0));
    // The count turns as the bar comes to look full, not a moment after it has stopped: a whole bar never reads one
    // short of the day's levels, nor a complete day of two.
    dayBarStep = StartRoutine(DayBar->FillStep(progress, pace));
    while (!DayBar->LooksFull())
        co_await NextFrame();
    AnimationUtils::UpBounceTextMore(ProgressBarCountLabel);
    ProgressBarCountLabel->SetText(CountText(progress));
    if (holdDayComplete)
        ShowDayComplete();
    co_await dayBarStep;
    if (isLearning)
        dayBarHighlight = StartRoutine(HighlightPlayButton());
}

void DailyChallengeScreen::ShowDayComplete()
{
    holdDayComplete = false;
    UpdateDays();
    UpdatePlayButtons();
    DrawMilestones();
    // Its ribbon grows in where the buttons were, rather than cut in.
    DayCompleteParent->SetLocalScale(0);
    Tween::Scale(DayCompleteParent, 1, kRibbonGrowSeconds).Ease(Ease::OutBack);
}

Routine DailyChallengeScreen::HighlightPlayButton()
{
    co_await Seconds(2.5f);
    const bool offersVideo = Daily_PlayButton_VideoAd->ActiveSelf() && Utils::videoAds->IsRewardedVideoAvailable();
    AnimationUtils::WiggleButton(offersVideo ? Daily_PlayButton_VideoAd : Daily_PlayButton_Free);
}

} // namespace Island
