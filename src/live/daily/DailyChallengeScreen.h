#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

#include <array>

namespace Engine {
class Button;
class ParticleSystem;
class SlicedSprite;
} // namespace Engine

namespace Common {
struct PlayerSave_MonthlyChallengeProgress;
}

namespace Island {

class DailyChallengeReward;
class DailyDateButton;
class DailyProgressBar;
class DialogPullUp;
class EndedEarlyPlate;
class OutlinedText;
struct Bars;
struct PlayerReward;

namespace ui {
class ButtonView;
}

/// The calendar of daily challenges, and the menu's button for it. It starts a day's levels and pays the month's
/// prizes.
class DailyChallengeScreen : public Component {
public:
    static constexpr float DATE_BUTTON_SIZE = 50;

    bool NeedToShowNewDailyChallengeScreen() const;
    bool NeedToShowDailyChallengeProgress() const;

    bool IsActive() const;
    /// With `skipRefresh` it comes back as it was left.
    void Show(bool openSlower, bool skipRefresh);
    void Hide(bool animate, bool allowNewOffersOnClose);
    /// Slides away under the shop that opens for it, and that brings it back: without what closing it leads to.
    void HideForShop();

    /// Shows or hides the menu's button and its badge.
    void RefreshChallenges();
    /// Makes room for the event's widget.
    void AdjustHomeUIPositionForEventStart();
    /// From under the ended event's widget up to where the button rests.
    void AdjustHomeUIPositionForEventEnd();

    // Playing the selected day's next level. A retry comes from the game-over screen.

    void PlayDailyChallenge_VideoAd(bool isRetry, Button& source);
    void PlayDailyChallengeAfterAdWatch(bool isRetry);
    void PlayDailyChallenge_Diamonds(bool isRetry);
    void RecordDiamondDoublerAdWatch();
    /// Marks that level of that day as won.
    void RecordDailyChallengeProgress(DateTime date, int index);
    /// "2025_10_03_L2_417"
    std::string GetSelectedLevelName() const;

    Ref<DialogPullUp> dialog;
    /// A sheet taller than its content spreads the room over the gaps around these two.
    Ref<Node> MonthParent;
    Ref<Node> SelectedDayParent;
    Ref<Node> DailyChallengeHomeUIButton;
    Ref<Node> DailyChallengeNotificationBadge;
    Ref<OutlinedText> CurrentMonthLabel;
    Ref<ui::ButtonView> NextMonthButton;
    Ref<ui::ButtonView> PreviousMonthButton;
    std::array<Ref<DailyDateButton>, 31> dailyDateButtons;
    Ref<ParticleSystem> DaySparkleEffect;
    Ref<ui::ButtonView> Daily_PlayButton_Free;
    Ref<ui::ButtonView> Daily_PlayButton_VideoAd;
    /// Says, in the video button's place, that a video closed early did not play the day.
    Ref<EndedEarlyPlate> VideoEndedEarly;
    Ref<ui::ButtonView> Daily_PlayButton_Diamonds;
    Ref<Node> DayCompleteParent;
    Ref<OutlinedText> ProgressBarLabel;
    Ref<OutlinedText> ProgressBarCountLabel;
    Ref<DailyProgressBar> DayBar;
    Ref<SlicedSprite> RewardProgressBarSprite;
    std::array<Ref<DailyChallengeReward>, 4> Rewards;

    /// Local.
    DateTime SelectedDate = DateTime::Today();
    /// The selected day's next slot and its core level; both -1 when the day is complete.
    int SelectedIndex = -1;
    int SelectedLevel = -1;

protected:
    void Awake() override;

private:
    static float HomeButtonRestY();
    enum class DayBarChange { AtOnce, Animated };

    /// Midnight, or a clock set to another day, while the game is open.
    void FollowTheDay();
    void ShowLastPlayedDate();
    Routine SparkleOnDay(int day, float delay);
    Routine SaveAfterAnimations();
    void StepMonth(int months);
    void CloseSheet(bool animate);

    void SetSelectedDate(DateTime date, DayBarChange change = DayBarChange::AtOnce);
    void UpdateCalendar(DayBarChange change);
    void UpdateDays();
    void UpdatePlayButtons();
    void ShowFootPart(Node& part, Button* button, bool shown);
    /// As the player chooses it, the day's foot changes by a swap rather than at once.
    void SelectDay(DateTime date);
    void SetProgressBarSprite(int progress, DayBarChange change);
    Routine FillAndHighlightDayBar(int progress);
    Routine HighlightPlayButton();

    void UpdateMilestones();
    /// Pays each milestone that the month's count has just reached.
    void GrantMilestones();
    void DrawMilestones();
    Routine GiveReward(PlayerReward reward, int milestone, float delay);
    /// The selected day has just been completed, and is drawn so only once its count has reached the end.
    void ShowDayComplete();

    void HandlePlayButton_Free();
    bool CanPlaySelectedLevel() const;
    /// Counts the start in `startCounter` of the month.
    void PlayDailyChallenge(bool isRetry, int PlayerSave_MonthlyChallengeProgress::*startCounter);

    /// The local day that the calendar and the menu's button were drawn for.
    DateTime shownDay = DateTime::Today();
    bool AllowNewOffersOnClose = false;
    /// Its local z among the dialogs, which it leaves only to slide away behind the shop's sky.
    float restingZ = 0;
    bool slowAnimations = false;
    /// The fill and its count; the bar's own fill within it.
    RoutineHandle dayBarFill;
    RoutineHandle dayBarStep;
    RoutineHandle dayBarHighlight;
    /// While the selected day's bar fills to complete, the day is drawn as it was before.
    bool holdDayComplete = false;
    bool footSwaps = false;
    /// Milestones paid and not yet shown as claimed: their prize shows until it has been celebrated.
    std::array<bool, 4> celebrating{};
};

Ref<DailyChallengeScreen> BuildDailyChallengeScreen(Node& parent, const Bars& bars);

} // namespace Island
