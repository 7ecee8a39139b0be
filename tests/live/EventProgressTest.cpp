#include "app/Scenes.h"
#include "dev/Player.h"
#include "dev/island/IslandCommands.h"
#include "engine/core/Clock.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localisation.h"
#include "foundation/ui/Buttons.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "island/WorldScreen.h"
#include "level/rules/GameRules.h"
#include "live/EventDefinitions.h"
#include "live/events/EventProgressBar.h"
#include "live/events/EventScreen.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "shop/offers/Offers.h"
#include "support/Testing.h"

namespace Island {
namespace {

/// The first weekend's crate event: its tiers ask for 60, 160, 300, 480 and 700 points, and the first pays 150
/// diamonds.
EventScreen& OpenEvent(DateTime at = DateTime(2025, 10, 3, 12, 0, 0, DateTimeKind::Local), int screenWidth = 540)
{
    Clock::MakeManual();
    Clock::Set(at);
    Screen::SetSize(screenWidth, 960);
    InstallStandInScreens();
    Scene::Load(App::BuildLoaderScene);
    Dev::SettleOnIsland(3);
    Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup] = Utils::EVENT_UNLOCK_LEVEL + 1;
    EventScreen& screen = *Utils::gameUI->EventScreen;
    screen.RefreshEvent(false);
    return screen;
}

TEST(EventProgress, TheBarShowsThePointsInsideTheTierBeingFilled)
{
    EventProgressBar& bar = *OpenEvent().UIProgressBar;
    ASSERT_EQ(EventDefinitions::ActiveEvent->EventID, 146);
    const std::string complete = Localisation::Get("Label/Complete");
    // A width of 0 is a hidden bar.
    const std::tuple<float, std::string, float> cases[] = {
        {0, "0/60", 0},           {30, "30/60", 432},   {60, "0/100", 0},     {130, "70/100", 579.2f},
        {699, "219/220", 796.7f}, {700, complete, 800}, {900, complete, 800},
    };
    for (const auto& [points, label, width] : cases) {
        bar.Setup(points);
        EXPECT_EQ(bar.ProgressLabel->GetText(), label) << points;
        EXPECT_EQ(bar.ProgressBar->ActiveSelf(), width > 0) << points;
        if (width > 0) {
            EXPECT_NEAR(bar.ProgressBar->Dimensions().x, width, 0.1f) << points;
        }
    }
}

TEST(EventProgress, ATierIsCreditedAtItsRequirementAndTheRestFollowsAtTheSlowestPace)
{
    EventScreen& screen = OpenEvent();
    PlayerSave& save = *Utils::playerSave;
    save.ActiveEventProgress = 30;
    save.EventProgressQueue = 40;
    save.LastLevelPlayedWasAnEvent = true;
    screen.UIProgressBar->Setup(30);
    const int diamonds = Utils::Diamonds.Get();

    // 0.9 s of pauses around the bonus, then 30 points up to the tier in 1.5 s; the tier is credited with its prize,
    // once the celebration has darkened the screen for 0.3 s.
    screen.UpdateProgress();
    Testing::StepSeconds(2.7f);
    EXPECT_EQ(save.ActiveEventLastRewardTier, -1);
    EXPECT_EQ(Utils::Diamonds.Get(), diamonds);
    Testing::StepSeconds(0.2f);
    EXPECT_EQ(save.ActiveEventLastRewardTier, 0);
    EXPECT_EQ(save.ActiveEventProgress, 60);
    EXPECT_EQ(save.EventProgressQueue, 10);
    EXPECT_EQ(Utils::Diamonds.Get(), diamonds + 150);

    // The prize is celebrated for 2 s from the tier; the last 10 points take 0.8 s at 12.5 a second.
    Testing::StepSeconds(2.2f);
    EXPECT_EQ(save.EventProgressQueue, 10);
    Testing::StepSeconds(0.3f);
    EXPECT_EQ(save.ActiveEventProgress, 70);
    EXPECT_EQ(save.EventProgressQueue, 0);
    EXPECT_FALSE(save.LastLevelPlayedWasAnEvent);
    Testing::StepSeconds(5);
    EXPECT_EQ(Utils::Diamonds.Get(), diamonds + 150);
}

// A tier's diamonds burst in the middle of the darkened screen and fly to the diamond counter, which stands in front
// of the darkening meanwhile and counts them as they land, not at once.
TEST(EventProgress, ATiersDiamondsAreCountedInViewAsTheyLand)
{
    OpenEvent();
    Game_UI& hub = *Utils::gameUI;
    const Node& counter = *hub.Menu_BuyDiamondsButton;
    const float restZ = counter.WorldPosition().z;
    const Button& shop = *counter.Get<Button>();
    ASSERT_TRUE(shop.ReachablePixel());
    const std::string before = hub.DiamondLabel_Menu->GetText();
    hub.GiveReward_DiamondsFullCelebration(150, Utils::DiamondSource::Event);
    Testing::StepSeconds(0.5f);
    EXPECT_LT(counter.WorldPosition().z, hub.Background_Blocking_Black->Owner().WorldPosition().z);
    EXPECT_EQ(hub.DiamondLabel_Menu->GetText(), before) << "the diamonds are still on their way";
    EXPECT_FALSE(shop.ReachablePixel()) << "shown over the darkening, the counter does not open the shop";
    Testing::StepSeconds(2);
    EXPECT_NE(hub.DiamondLabel_Menu->GetText(), before);
    Testing::StepSeconds(3);
    EXPECT_FLOAT_EQ(counter.WorldPosition().z, restZ);
    EXPECT_TRUE(shop.ReachablePixel());
}

// At the end of its scroll the tier list shows its last card just above the view's foot, not over empty rows; a first
// look opens it there, to run up to the first tier; a later one, with a tier reached, never goes past the end either.
// Asked for again while it is up, as the new event's pop-up hands over to it, the sheet stays where it is, and its
// first look's run up the list goes on, rather than drop to the foot and start over.
TEST(EventProgress, TheSheetAskedForAgainWhileUpStaysWhereItIs)
{
    EventScreen& screen = OpenEvent();
    screen.Show();
    Testing::StepSeconds(1);
    const Node& sheet = *screen.ScrollParent->GetInParents<DialogPullUp>()->Dialog;
    const float sheetAt = sheet.LocalPosition().y;
    const float listAt = screen.ScrollParent->LocalPosition().y;
    screen.Show();
    Testing::StepFrames(1);
    EXPECT_NEAR(sheet.LocalPosition().y, sheetAt, 0.5f);
    EXPECT_NEAR(screen.ScrollParent->LocalPosition().y, listAt, 20);
    Testing::StepSeconds(4);
    EXPECT_FLOAT_EQ(screen.ScrollParent->LocalPosition().y, screen.RewardPageScroll->MinYPosition);
}

// On a screen wider than its content, the sheet keeps to the width of its banner and cards, as the trader's does,
// rather than stand them in a column between wide cream margins of its own.
TEST(EventProgress, TheSheetKeepsToItsCardsOnAWideScreen)
{
    EventScreen& screen = OpenEvent(DateTime(2025, 10, 3, 12, 0, 0, DateTimeKind::Local), 720);
    screen.Show();
    Testing::StepSeconds(1);
    const Node& sheet = *screen.ScrollParent->GetInParents<DialogPullUp>()->Dialog;
    const float margins = sheet.Get<SlicedSprite>()->WorldBounds().Size().x - screen.Banner->WorldBounds().Size().x;
    EXPECT_LT(margins, 60);
}

TEST(EventProgress, TheTierListEndsWhereItsLastCardEnds)
{
    EventScreen& screen = OpenEvent();
    const auto gapUnderLastCard = [&] {
        const Ref<Node> last = screen.ScrollParent->Children().back();
        const float foot =
            screen.ScrollParent->LocalPosition().y + last->LocalPosition().y - EventScreen::REWARD_CARD_FACE_HEIGHT / 2;
        return foot - screen.TierListClip->Area.Min.y;
    };
    screen.Show();
    Testing::StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(screen.ScrollParent->LocalPosition().y, screen.RewardPageScroll->MaxYPosition);
    EXPECT_GE(gapUnderLastCard(), 0);
    EXPECT_LT(gapUnderLastCard(), 12);
    Testing::StepSeconds(4);
    EXPECT_FLOAT_EQ(screen.ScrollParent->LocalPosition().y, screen.RewardPageScroll->MinYPosition);

    screen.Hide(false);
    Utils::playerSave->ActiveEventLastRewardTier = 4;
    Utils::playerSave->ActiveEventProgress = 700;
    screen.Show();
    Testing::StepSeconds(1);
    EXPECT_FLOAT_EQ(screen.ScrollParent->LocalPosition().y, screen.RewardPageScroll->MaxYPosition);
    EXPECT_GE(gapUnderLastCard(), 0);
    EXPECT_LT(gapUnderLastCard(), 12);
}

class FirstLookClosedEarly : public testing::TestWithParam<float> {};

// The first look's run up the list belongs to that opening: closed before the run starts or halfway up, the sheet opens
// again at the tier to come, and stays there.
TEST_P(FirstLookClosedEarly, LeavesNoRunForTheNextOpening)
{
    EventScreen& screen = OpenEvent();
    screen.Show();
    Testing::StepSeconds(GetParam());
    screen.Hide(true);
    Testing::StepSeconds(1.5f);
    screen.Show();
    for (const float at : {0.1f, 0.5f, 3.0f}) {
        Testing::StepSeconds(at);
        EXPECT_FLOAT_EQ(screen.ScrollParent->LocalPosition().y, screen.RewardPageScroll->MinYPosition) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(EventProgress, FirstLookClosedEarly, testing::Values(0.2f, 1.0f),
                         [](const auto& info) { return info.param < 0.5f ? "BeforeItsRun" : "DuringItsRun"; });

class EventEndOnScreen : public testing::TestWithParam<bool> {};

// An event that ends while the menu shows it goes as it would at a new start, and the next is announced; an open sheet
// says that it has finished, and the menu catches up when the sheet closes.
TEST_P(EventEndOnScreen, AnEventThatEndsOnScreenIsFiledAwayAsAtAStart)
{
    const bool sheetOpen = GetParam();
    EventScreen& screen = OpenEvent(DateTime(2025, 10, 6, 10, 59, 50, DateTimeKind::Local));
    ASSERT_TRUE(screen.IsFullHomeUIActive());
    if (sheetOpen)
        screen.Show();
    Testing::StepSeconds(15);
    EXPECT_EQ(screen.IsActive(), sheetOpen);
    EXPECT_EQ(screen.IsFullHomeUIActive(), sheetOpen);
    screen.Hide(false);
    EXPECT_TRUE(screen.IsComingSoonHomeUIActive());
    EXPECT_EQ(Utils::playerSave->ActiveEventID, -1);
    EXPECT_EQ(Utils::playerSave->EventHistory.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EventProgress, EventEndOnScreen, testing::Bool(),
                         [](const auto& info) { return info.param ? "SheetOpen" : "SheetClosed"; });

// Bought tickets are the player's at once, but the count and the Play button show them only as they land there.
TEST(EventProgress, TicketsInTheAirNeitherCountNorLightThePlayButton)
{
    EventScreen& screen = OpenEvent();
    PlayerSave& save = *Utils::playerSave;
    save.EventTickets = 0;
    save.NextEventTicket = DateTime::UtcNow().AddHours(1);
    Utils::Diamonds = 1000;
    screen.Show();
    Testing::StepSeconds(1);
    screen.HandleBuyTicketsButton();
    Testing::StepSeconds(0.5f);
    EXPECT_EQ(save.EventTickets, 3);
    EXPECT_EQ(screen.TicketCountLabel->GetText(), "0/3");
    EXPECT_FALSE(screen.PlayButtonSprite->IsOn());
    Testing::StepSeconds(1.2f);
    EXPECT_EQ(screen.TicketCountLabel->GetText(), "3/3");
    EXPECT_TRUE(screen.PlayButtonSprite->IsOn());
}

// At its end the event's widget leaves the way a new one comes in, backwards, and the next event's slides into its
// place, rather than one standing in for the other in a frame.
TEST(EventProgress, AnEventsWidgetSlidesAwayAtItsEnd)
{
    EventScreen& screen = OpenEvent(DateTime(2025, 10, 6, 10, 59, 58, DateTimeKind::Local));
    for (int frame = 0; frame < 300 && !screen.IsComingSoonHomeUIActive(); ++frame)
        Testing::StepFrames(1);
    ASSERT_TRUE(screen.IsComingSoonHomeUIActive());
    const auto x = [](const Ref<Node>& node) { return node->LocalPosition().x; };
    EXPECT_TRUE(screen.IsFullHomeUIActive()) << "on its way out";
    EXPECT_FALSE(screen.EventHomeUI_OpenButton->ActiveSelf()) << "with nothing left to open";
    EXPECT_LT(x(screen.EventComingSoonUI), -300);

    Testing::StepSeconds(0.25f);
    EXPECT_LT(x(screen.EventHomeUI), -100);
    Testing::StepSeconds(1);
    EXPECT_FALSE(screen.IsFullHomeUIActive());
    EXPECT_NEAR(x(screen.EventComingSoonUI), -180, 0.5f);
}

// The points of a level during which its event ended are counted to that event, and then the menu moves on as a new
// start would, without waiting for the sheet to be opened and closed.
TEST(EventProgress, AnEventThatEndedDuringItsLevelLeavesTheMenuOnceItsPointsAreCounted)
{
    EventScreen& screen = OpenEvent(DateTime(2025, 10, 6, 10, 59, 50, DateTimeKind::Local));
    PlayerSave& save = *Utils::playerSave;
    save.EventProgressQueue = 20;
    save.LastLevelPlayedWasAnEvent = true;
    Testing::StepSeconds(15);
    ASSERT_TRUE(screen.IsFullHomeUIActive()) << "the points are still to be counted";
    screen.UpdateProgress();
    Testing::StepSeconds(4);
    EXPECT_TRUE(screen.IsComingSoonHomeUIActive());
    EXPECT_EQ(save.ActiveEventID, -1);
    ASSERT_TRUE(save.EventHistory.contains(146));
    EXPECT_EQ(save.EventHistory[146].Progress, 20);
}

// Back in the game with the clock set back before the start of the event that the menu shows, the menu shows it coming,
// as a new start would, and shows it running again once the clock is put right.
TEST(EventProgress, TheMenuFollowsAClockSetBackBeforeItsEventsStart)
{
    EventScreen& screen = OpenEvent(DateTime(2025, 10, 3, 13, 0, 0, DateTimeKind::Local));
    ASSERT_TRUE(screen.IsFullHomeUIActive());
    Dev::Player::GoAway(-3 * 3600);
    Testing::StepSeconds(3);
    EXPECT_TRUE(screen.IsComingSoonHomeUIActive());
    EXPECT_FALSE(screen.IsFullHomeUIActive());
    Dev::Player::GoAway(3 * 3600);
    Testing::StepSeconds(3);
    EXPECT_TRUE(screen.IsFullHomeUIActive());
    EXPECT_EQ(Utils::playerSave->ActiveEventID, 146);
}

/// An event running, and a time before its start to which the clock is set back.
struct ClockSetBack {
    int EventID;
    DateTime Running, Before;
    bool TicketsBought;
    /// The level last played was the event's own.
    bool AfterItsLevel = false;

    friend void PrintTo(const ClockSetBack& clock, std::ostream* out) { *out << "event " << clock.EventID; }
};

class EventAndClock : public testing::TestWithParam<ClockSetBack> {};

// A clock set back before a running event's start, to the day before or into the weekend of the event before, and
// then put right: the event has not ended, and comes back with its points, the unlimited tickets bought for it or its
// offer, and the points still on board, while nothing else runs in its stead.
TEST_P(EventAndClock, AnEventOutlastsTheClockSetBackBeforeItsStart)
{
    using IAPDefinitions::ProductType;
    const auto& [id, running, before, bought, afterItsLevel] = GetParam();
    const struct Restore {
        int Group = GameRules::Rules->LevelGroup;
        ~Restore() { GameRules::Rules->LevelGroup = Group; }
    } restore;
    const auto ticketsOffered = [] {
        return std::ranges::any_of(IAPDefinitions::GetCurrentOffers(), [](const IAPDefinition* offer) {
            return offer->ProductType == ProductType::UnlimitedEventTickets_LargeDisplay;
        });
    };
    EventScreen& screen = OpenEvent(running);
    PlayerSave& save = *Utils::playerSave;
    ASSERT_EQ(save.ActiveEventID, id);
    if (afterItsLevel)
        GameRules::Rules->LevelGroup = LevelDefinitions::kEventGroup;
    save.ActiveEventProgress = 170;
    save.ActiveEventLastRewardTier = 1;
    save.LastLevelPlayedWasAnEvent = true;
    save.EventProgressQueue = 20;
    IAPDefinitions::SetNewEventOffer({ProductType::UnlimitedEventTickets_LargeDisplay, ProductType::None}, id,
                                     EventDefinitions::ActiveEvent->EndDate);
    if (bought)
        Utils::GiveUnlimitedEventTickets(id);
    ASSERT_EQ(ticketsOffered(), !bought);

    Clock::Set(before);
    Utils::ValidateTimers();
    // As the menu does when the event's sheet closes.
    EventDefinitions::SetActiveEvent(save.ActiveEventID);
    screen.RefreshEvent(false);
    EXPECT_EQ(EventDefinitions::ActiveEvent, nullptr);
    EXPECT_EQ(save.ActiveEventID, id);
    EXPECT_TRUE(save.EventHistory.empty());
    EXPECT_FALSE(ticketsOffered()) << "they would be tickets for no event";
    EXPECT_FALSE(Utils::worldScreen->CheckForLateUnload());
    EXPECT_EQ(save.EventProgressQueue, 20);

    Clock::Set(running.AddHours(2));
    Utils::ValidateTimers();
    screen.RefreshEvent(false);
    ASSERT_NE(EventDefinitions::ActiveEvent, nullptr);
    EXPECT_EQ(EventDefinitions::ActiveEvent->EventID, id);
    EXPECT_EQ(save.ActiveEventProgress, 170);
    EXPECT_EQ(save.ActiveEventLastRewardTier, 1);
    EXPECT_EQ(Utils::HasUnlimitedEventTickets(), bought);
    EXPECT_EQ(ticketsOffered(), !bought);
    EXPECT_EQ(save.EventProgressQueue, 20);
}

INSTANTIATE_TEST_SUITE_P(EventProgress, EventAndClock,
                         testing::Values(ClockSetBack{146, DateTime(2025, 10, 3, 12, 0, 0, DateTimeKind::Local),
                                                      DateTime(2025, 10, 2, 12, 0, 0, DateTimeKind::Local), true},
                                         ClockSetBack{147, DateTime(2025, 10, 10, 12, 0, 0, DateTimeKind::Local),
                                                      DateTime(2025, 10, 4, 12, 0, 0, DateTimeKind::Local), false},
                                         ClockSetBack{150, DateTime(2025, 10, 31, 19, 0, 0, DateTimeKind::Local),
                                                      DateTime(2025, 10, 16, 13, 0, 0, DateTimeKind::Local), false,
                                                      true}),
                         [](const auto& info) {
                             return fmt::format("Event{}{}", info.param.EventID,
                                                info.param.AfterItsLevel ? "AfterItsLevel" : "");
                         });

} // namespace
} // namespace Island
