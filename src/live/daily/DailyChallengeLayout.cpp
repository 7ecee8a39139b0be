/*
 * Builds the nodes of the daily challenge sheet and of its button in the menu, and hands them to
 * DailyChallengeScreen through its public fields. BuildDailyChallengeScreen adds the component to
 * the sheet's root, after which one helper for each area fills in its share of the fields.
 * Siblings made later draw over earlier ones, so the order of creation matters. No click is wired
 * here: the screen's Awake does that and dereferences the play buttons, arrows and days, which
 * must exist by then.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/Utils.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/daily/DailyWidgets.h"
#include "shell/bars/Bars.h"

namespace Island {
namespace {

constexpr const char* kPictures = "SC_Daily";
constexpr float kWidth = 476;
// Distance between two markers in layout units; GetRewardProgressBarLength counts the same stretch
// as 200 pixels of the bar's picture.
constexpr float kMilestonePitch = 100;
constexpr float kGridScale = 1.16f;
// Starts on Monday to match ColumnOf, where Monday is 0. The names also complete the keys of the
// translated terms, so they are not free text.
constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Hangs the button on the menu's own node rather than on the sheet, so it does not depend on the
// sheet being open. The height of 0 is only a start: RefreshChallenges sets the local y.
void BuildHomeButton(DailyChallengeScreen& screen, const Bars& bars)
{
    Node& place = ui::Group(bars.MenuDailyChallenge, "DailyChallenge", {62, 0});
    const auto button = ui::TonedButton(place, "Menu_DailyChallengeButton", {0, 0}, ui::Tone::Orange, {}, {92, 92});
    ui::Bob(ui::Picture(button, {0, 12}, "icon_calendar_lg", 58), 1.5f);
    ui::Label(button, {0, -25}, ui::kSmallOutlined.Width(80), Term("Daily/Button"));
    screen.DailyChallengeNotificationBadge = ui::Badge(button, {38, 40}, "!").Background->Owner();
    screen.DailyChallengeHomeUIButton = place;
    // Stays hidden until RefreshChallenges finds the challenges unlocked.
    place.SetActive(false);
}

// Stacks one milestone from back to front: twinkles, glow, prize, count, then the marker. The
// requirement and the tick share one spot on the marker, so showing both would draw the tick over
// the number.
Ref<DailyChallengeReward> BuildMilestone(Node& parent, Vec2 at)
{
    Node& root = ui::Group(parent, "Milestone", at);
    const auto milestone = root.Add<DailyChallengeReward>();
    // First, so that the twinkles show behind the prize and its count.
    milestone->SparkleEffect = Effects::Build(ui::Group(root, "Sparkles", {0, 56}), "Twinkles",
                                              {{.Sprites = {"fx_sparkle"},
                                                .Rate = 2,
                                                .Loop = true,
                                                .PlayOnEnable = true,
                                                .Size = {10, 18},
                                                .Area = {64, 52},
                                                .SizeOverLife = LifeCurves::kTwinkle}});
    milestone->RewardSpriteShadow = ui::Glow(root, {0, 52}, 96);
    milestone->RewardSprite = ui::Picture(root, {0, 52}, "");
    milestone->DiamondCountLabel = ui::Label(root, {12, 34}, ui::kSmallOutlined);
    milestone->CircleSprite = ui::Picture(root, {0, 0}, kPictures, "milestone_marker_default");
    milestone->RequirementLabel = ui::Label(root, {0, 1}, ui::kSmallOutlined.Size(190));
    milestone->TickSprite = ui::Picture(root, {0, 1}, "icon_tick", 26);
    return milestone;
}

void BuildMilestones(DailyChallengeScreen& screen, Node& window)
{
    const auto banner = ui::Picture(window, {0, -116}, kPictures, "daily_banner");
    // The group's origin is the left end of the bar, so x within it is the distance along the bar.
    Node& start = ui::Group(banner, "Milestones", {-212, -38});
    // Centred on x 200 and 408 wide, the track runs from -4 to 404, a margin of 4 beyond either
    // end of the fill.
    ui::Capsule(start, {2 * kMilestonePitch, 0}, {4 * kMilestonePitch + 8, 24}, "ui_bar_track");
    screen.RewardProgressBarSprite = start.AddChild("Fill").Add<SlicedSprite>(kPictures, "milestone_bar");
    // With the pivot on the left edge, a change of width moves only the right end.
    screen.RewardProgressBarSprite->SetPivot({0, 0.5f});
    // Puts the markers at 100, 200, 300 and 400, the last one on the bar's end, which is reached
    // when the whole month is complete.
    for (int i = 0; i < std::ssize(screen.Rewards); ++i)
        screen.Rewards[i] = BuildMilestone(start, {kMilestonePitch * (i + 1), 0});
}

// The date is fixed for good, and the same button serves that day in whichever month is shown. It
// gets no place here, since the column of the 1st differs between months: UpdateDays positions it
// and hides the dates a month lacks.
Ref<DailyDateButton> BuildDay(Node& parent, int date)
{
    Node& root = ui::Group(parent, "Day");
    const auto day = root.Add<DailyDateButton>();
    day->Date = date;
    day->Button = ui::Pressable(root, fmt::format("Daily_Day{}", date), Vec2(DailyChallengeScreen::DATE_BUTTON_SIZE));
    day->ButtonSprite = ui::Picture(root, {0, 0}, kPictures, "btn_calendar_day_locked");
    day->DateLabel = ui::Label(ui::Group(day->ButtonSprite, "Date", {0, 2}), {0, 0}, ui::kOutlined.Width(0));
    return day;
}

void BuildMonth(DailyChallengeScreen& screen, Node& window)
{
    Node& month = ui::Group(window, "Month");
    // Has to rest at y 0: Show sets this node's local y outright, so an offset given here would be
    // lost. The same holds for SelectedDayParent.
    screen.MonthParent = month;
    const auto page = ui::Card(month, {0, -420}, {kWidth, 452});
    // First on the page, so that it bursts between the page and its words and days, covering none of them.
    screen.DaySparkleEffect = Effects::SparkleBurst(page->Owner());
    screen.DaySparkleEffect->SetActive(false);
    screen.PreviousMonthButton =
        ui::RoundButton(page, "Daily_PreviousMonthButton", {-180, 192}, "icon_chevron_left", ui::Tone::Blue, 50);
    screen.NextMonthButton =
        ui::RoundButton(page, "Daily_NextMonthButton", {180, 192}, "icon_chevron_right", ui::Tone::Blue, 50);
    screen.CurrentMonthLabel = ui::Label(page, {0, 193}, ui::kHeading.Size(300).Width(290));

    Node& grid = ui::Group(page, "DateButtonParent", {0, 106});
    // Scales the days and weekday names together. UpdateDays goes on counting in steps of 50,
    // which come out 58 apart on the page.
    grid.SetLocalScale(kGridScale);
    for (int column = 0; column < std::ssize(kWeekdays); ++column) {
        // Thursday, column 3, stands at x 0, Monday at -150 and Sunday at 150. UpdateDays centres
        // its columns the same way, so a change to one needs the other.
        ui::Label(grid, {DailyChallengeScreen::DATE_BUTTON_SIZE * (column - 3), 38},
                  ui::kNote.Size(150).Wrapped(false).Width(46), Term(fmt::format("Daily/{}", kWeekdays[column])));
    }
    // Day n sits at index n - 1, which SparkleOnDay relies on to find its button.
    for (int i = 0; i < std::ssize(screen.dailyDateButtons); ++i)
        screen.dailyDateButtons[i] = BuildDay(grid, i + 1);
}

// Lays the parts of the day's foot over one another at the same height: the free button, the pair
// for video and diamonds, and the ribbon. They are not hidden here; UpdatePlayButtons picks which
// of them show each time the calendar is drawn.
void BuildSelectedDay(DailyChallengeScreen& screen, Node& sheet)
{
    Node& window = ui::Group(sheet, "SelectedDay");
    screen.SelectedDayParent = window;
    constexpr float kHalfBar = 184;
    screen.ProgressBarLabel = ui::Label(window, {-kHalfBar, -672}, ui::kHeading.Left().Width(250));
    screen.ProgressBarCountLabel = ui::Label(window, {kHalfBar - 32, -672}, ui::kHeading);
    ui::Picture(window, {-kHalfBar, -712}, kPictures, "levels_progressbar_track");
    Node& bar = ui::Group(window, "DayBar", {-kHalfBar, -712});
    screen.DayBar = bar.Add<DailyProgressBar>();
    screen.DayBar->ProgressBarSprite =
        bar.AddChild("Fill").Add<Sprite>(kPictures, "levels_progressbar_1", Tint::Additive);

    constexpr float kY = -792;
    // At 120 either side of the centre, the two buttons span -233 to -7 and 7 to 233. That leaves
    // 14 between them and makes 466 in all, just within the page's 476.
    constexpr Vec2 kHalf{226, 76};
    constexpr float kHalfX = 120;
    const Term play("Label/Play");
    screen.Daily_PlayButton_Free = ui::GreenButton(window, "Daily_PlayButton_Free", {0, kY},
                                                   ui::Icon("icon_play", Term("Daily/PlayFree")), ui::kWideButton);
    screen.Daily_PlayButton_Free->Button->PressedScale = 0.98f;
    // Long words widen it, as far as the two buttons that take its place reach, before they shrink.
    ui::Twins(window, {screen.Daily_PlayButton_Free}, 2 * kHalfX + kHalf.x);
    screen.Daily_PlayButton_VideoAd = ui::VideoButton(window, "Daily_PlayButton_VideoAd", {-kHalfX, kY}, play, kHalf);
    // Comes after the video button because it is built over that very button and takes its size.
    screen.VideoEndedEarly = EndedEarlyPlate::Over(*screen.Daily_PlayButton_VideoAd, kHalf);
    screen.Daily_PlayButton_Diamonds = ui::GreenButton(window, "Daily_PlayButton_Diamonds", {kHalfX, kY},
                                                       ui::Price(Utils::DAILY_CHALLENGE_COST, play), kHalf);
    screen.DayCompleteParent =
        ui::Ribbon(window, {0, kY}, 400, Term("Daily/DayComplete"), ui::Tone::Green).Background->Owner();
}

} // namespace

Ref<DailyChallengeScreen> BuildDailyChallengeScreen(Node& parent, const Bars& bars)
{
    auto [root, dialog, window] = ui::Sheet(parent, "DailyChallengeScreen");
    const auto screen = root.Add<DailyChallengeScreen>();
    screen->dialog = dialog;
    dialog->KeepsContentWidth = true;
    ui::Title(window, Term("Prompt/DailyChallenges"), ui::Tone::Orange);
    ui::CloseButton(window, "DailyChallengeScreen_CloseButton");
    BuildMilestones(*screen, window);
    BuildMonth(*screen, window);
    BuildSelectedDay(*screen, window);
    BuildHomeButton(*screen, bars);
    return screen;
}

} // namespace Island
