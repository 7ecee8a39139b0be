#include "app/Scenes.h"
#include "dev/island/IslandCommands.h"
#include "engine/core/Clock.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Screen.h"
#include "foundation/ui/Buttons.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "live/DailyDefinitions.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/daily/DailyWidgets.h"
#include "progress/PlayerSave.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "shop/refills/BuyLivesScreen.h"
#include "support/AnalyticsLog.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace DailyCalendar;

void SetToday(int year, int month, int day)
{
    Clock::MakeManual();
    Clock::Set(DateTime(year, month, day, 12, 0, 0, DateTimeKind::Local));
}

void CompleteDays(DateTime month, int first, int last)
{
    for (int day = first; day <= last; ++day) {
        for (int level = 0; level < 3; ++level)
            ProgressOf(month).RecordLevelComplete(day, level);
    }
}

DailyChallengeScreen& OpenCalendar(DateTime at = DateTime(2026, 3, 31, 12, 0, 0, DateTimeKind::Local),
                                   int screenWidth = 540)
{
    Clock::MakeManual();
    Clock::Set(at);
    Screen::SetSize(screenWidth, 960);
    InstallStandInScreens();
    Scene::Load(App::BuildLoaderScene);
    Dev::SettleOnIsland(3);
    Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup] = Utils::DAILY_CHALLENGE_UNLOCK_LEVEL;
    Utils::gameUI->DailyChallengeScreen->Show(false, false);
    return *Utils::gameUI->DailyChallengeScreen;
}

TEST(DailyChallenge, SelectsTheLatestOpenDayOfTheMonthsAllowed)
{
    SetToday(2024, 6, 9);
    EXPECT_EQ(FindNextAvailableDate(DateTime::Now(), Search::AllMonths), DateTime(2024, 6, 9)) << "before any month";

    SetToday(2025, 1, 2);
    EXPECT_TRUE(IsMonthAllowed(DateTime(2024, 11, 30)));
    EXPECT_FALSE(IsMonthAllowed(DateTime(2024, 10, 31)));
    CompleteDays(DateTime::Now(), 1, 2);
    CompleteDays(DateTime(2024, 12, 1), 30, 31);
    EXPECT_EQ(FindNextAvailableDate(DateTime::Now(), Search::AllMonths), DateTime(2024, 12, 29));
    EXPECT_EQ(FindNextAvailableDate(DateTime::Now(), Search::ThatMonthOnly), DateTime(2025, 1, 2));
}

// Left open over midnight, the calendar moves on to the new day as a new start would, here into a new month, with the
// new day's free start.
TEST(DailyChallenge, FollowsMidnightWhileOpen)
{
    DailyChallengeScreen& calendar = OpenCalendar(DateTime(2026, 3, 31, 23, 59, 50, DateTimeKind::Local));
    ASSERT_EQ(calendar.SelectedDate, DateTime(2026, 3, 31));
    Testing::StepSeconds(15);
    EXPECT_EQ(calendar.SelectedDate, DateTime(2026, 4, 1));
    EXPECT_TRUE(calendar.dailyDateButtons[0]->Enabled);
    EXPECT_FALSE(calendar.dailyDateButtons[1]->Enabled);
    EXPECT_TRUE(calendar.Daily_PlayButton_Free->ActiveSelf());
    EXPECT_EQ(calendar.SelectedLevel, DailyDefinitions::GetDefinitionForMonth(DateTime::Now()).GetLevelNumber(1, 0));
}

// On a screen wider than its content, the sheet keeps to the width of its month's page, as the event's and the
// balloon's do, rather than stand the page between wide cream margins of its own.
TEST(DailyChallenge, TheSheetKeepsToItsPageOnAWideScreen)
{
    DailyChallengeScreen& screen = OpenCalendar(DateTime(2026, 3, 31, 12, 0, 0, DateTimeKind::Local), 720);
    Testing::StepSeconds(1);
    const float sheet = screen.dialog->Dialog->Get<SlicedSprite>()->WorldBounds().Size().x;
    const float page = screen.MonthParent->GetAllInChildren<SlicedSprite>().front()->WorldBounds().Size().x;
    EXPECT_LT(sheet - page, 80);
}

TEST(DailyChallenge, MilestoneBarStepsBetweenItsMarkers)
{
    const std::array<int, 3> cases[] = {{1, 31, 70},   {6, 31, 164},  {7, 31, 200},  {8, 31, 255},
                                        {26, 31, 710}, {27, 28, 764}, {28, 28, 800}, {31, 31, 800}};
    for (const auto& [complete, days, length] : cases)
        EXPECT_EQ(GetRewardProgressBarLength(complete, days), length) << complete << " of " << days;
}

TEST(DailyChallenge, PaysEachMilestoneOnce)
{
    DailyChallengeScreen& screen = OpenCalendar();
    const auto stock = [] { return std::array<int, 3>{Utils::Power_Dynamite, Utils::Diamonds, Utils::Power_Rocket}; };
    auto expected = stock();
    const int prizes[] = {1, 300, 1};
    for (int week = 0; week < 3; ++week) {
        CompleteDays(DateTime::Now(), 1, 7 * (week + 1));
        screen.Show(false, false);
        screen.Show(false, false);
        Testing::StepSeconds(4);
        expected[week] += prizes[week];
        EXPECT_EQ(stock(), expected);
    }

    CompleteDays(DateTime::Now(), 1, 31);
    screen.RecordDailyChallengeProgress(DateTime::Today(), 2);
    screen.Show(false, false);
    Testing::StepSeconds(4);
    EXPECT_TRUE(Utils::playerSave->IsIslandTileDetailUnlocked(HomeIslandDefinitions::TileDetail::GnomeFishingRod));
}

// A milestone is reported once its prize is paid, with its claim: a game killed before then claims and reports it
// again at the next opening, once.
TEST(DailyChallenge, ReportsAMilestoneWithItsClaim)
{
    DailyChallengeScreen& screen = OpenCalendar();
    Testing::StartAnalytics();
    CompleteDays(DateTime::Now(), 1, 7);
    screen.Show(false, false);
    Testing::StepFrames(2);
    EXPECT_EQ(Testing::TakeEvents("DailyChallenge_Reward"), Testing::Lines());
    Testing::StepSeconds(4);
    EXPECT_TRUE(ProgressOf(DateTime::Now()).ClaimedReward1);
    EXPECT_EQ(Testing::TakeEvents("DailyChallenge_Reward").size(), 1u);
}

// Back on the calendar after the win that completes a day and a week: what the day says, its count and its bar agree in
// every frame, its bar reaches the end before the week's prize is celebrated, and the prize is ticked only once it is
// paid.
TEST(DailyChallenge, ADayIsCompleteOnlyOnceItsCountSaysSoAndItsPrizeIsTickedOncePaid)
{
    DailyChallengeScreen& screen = OpenCalendar();
    screen.Hide(false, false);
    SetToday(2026, 3, 7);
    Testing::StepSeconds(1.1f); // it has seen the day change before it opens again
    CompleteDays(DateTime::Now(), 1, 6);
    for (int level = 0; level < 2; ++level)
        ProgressOf(DateTime::Now()).RecordLevelComplete(7, level);
    screen.RecordDailyChallengeProgress(DateTime::Today(), 2);
    const int dynamite = Utils::Power_Dynamite;
    const SlicedSprite& darkening = *Utils::gameUI->Background_Blocking_Black;
    screen.Show(false, false);

    constexpr int kNever = 1'000;
    int counted = kNever, darkened = kNever, paid = kNever, ticked = kNever;
    const Sprite& bar = *screen.DayBar->ProgressBarSprite;
    // Of the bar's three steps, drawn: the count never lags a bar that is whole to the eye, nor runs ahead of one
    // that is plainly short.
    const auto barShows = [&bar](float share) {
        return bar.Owner().ActiveInHierarchy() && bar.SpriteName() == "levels_progressbar_3" &&
               bar.ClipPart().Size().x >= share;
    };
    for (int frame = 0; frame < 360; ++frame) {
        const bool saysThree = screen.ProgressBarCountLabel->GetText() == "3 / 3";
        const bool saysComplete = screen.DayCompleteParent->ActiveInHierarchy() || screen.dailyDateButtons[6]->Complete;
        EXPECT_EQ(saysComplete, saysThree) << "frame " << frame;
        EXPECT_TRUE(saysThree || !barShows(0.995f)) << "a whole bar at frame " << frame;
        EXPECT_TRUE(!saysThree || barShows(0.95f)) << "a short bar at frame " << frame;
        const auto mark = [frame](int& at, bool now) { at = now ? std::min(at, frame) : at; };
        mark(counted, saysThree);
        mark(darkened, darkening.Owner().ActiveInHierarchy());
        mark(paid, Utils::Power_Dynamite > dynamite);
        mark(ticked, screen.Rewards[0]->TickSprite->Owner().ActiveInHierarchy());
        Testing::StepFrames(1);
    }
    EXPECT_LT(counted, darkened);
    EXPECT_LT(darkened, paid);
    EXPECT_LT(paid, ticked);
    EXPECT_NE(ticked, kNever);
}

TEST(DailyChallenge, ChargesOnlyForALevelThatLoadsAndRecordsInTheMonthPlayed)
{
    DailyChallengeScreen& screen = OpenCalendar();
    Utils::Diamonds = 100;
    screen.SelectedLevel = 99'999;
    screen.PlayDailyChallenge_Diamonds(false);
    EXPECT_EQ(Utils::Diamonds.Get(), 100);
    EXPECT_EQ(ProgressOf(DateTime::Now()).Stat_StartLevel_Diamonds, 0);

    screen.RecordDailyChallengeProgress(DateTime(2026, 2, 5), 0);
    EXPECT_EQ(ProgressOf(DateTime(2026, 2, 5)).GetProgressForDay(5), 1);
    EXPECT_EQ(ProgressOf(DateTime::Now()).GetTotalCompleted(), 0);
}

// Short of diamonds for a day, the player goes to the shop, and the calendar comes back once the shop's title bar has
// slid away: unless the player has gone on to something else in that moment, over which it would open.
TEST(DailyChallenge, ComesBackAfterTheShopUnlessThePlayerHasGoneOn)
{
    DailyChallengeScreen& screen = OpenCalendar();
    Game_UI& hub = *Utils::gameUI;
    struct Case {
        const char* Meanwhile;
        void (*Act)(Game_UI&);
        bool ComesBack;
    };
    const Case cases[] = {
        {"nothing", [](Game_UI&) {}, true},
        {"the shop again", [](Game_UI& ui) { ui.ShowShopScreen(true); }, false},
        {"the lives", [](Game_UI& ui) { ui.BuyLivesScreen->Show(true, false, true); }, false},
    };
    for (const Case& meanwhile : cases) {
        screen.Show(false, false);
        Testing::StepSeconds(1);
        screen.Hide(false, false);
        hub.ShowShopScreen(true, false, true, ShopPage::Diamonds, Game_UI::GameScreen::DailyChallengeScreen);
        Testing::StepSeconds(1);
        hub.ShowShopScreen(false);
        Testing::StepSeconds(0.1f);
        meanwhile.Act(hub);
        Testing::StepSeconds(1);
        EXPECT_EQ(screen.IsActive(), meanwhile.ComesBack) << meanwhile.Meanwhile;
        hub.CloseAllMenuScreensAndDialogs();
        Testing::StepSeconds(1);
    }
}

} // namespace
} // namespace Island
