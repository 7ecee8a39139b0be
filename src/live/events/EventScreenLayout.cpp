#include "engine/render/ClipArea.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "foundation/widgets/LanguageToggle.h"
#include "foundation/widgets/PageScroll.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "live/events/EventProgressBar.h"
#include "live/events/EventRewardIcon.h"
#include "live/events/EventScreen.h"
#include "shell/Game_UI.h"
#include "shell/bars/Bars.h"

namespace Island {
namespace {

constexpr const char* kArt = "SC_Events";
/// Until an event says which it is.
constexpr const char* kAnyIcon = "icon_present";
constexpr float kBarWidth = EventProgressBar::MAX_BAR_LENGTH / 2;
/// The points stand in front of the sparkles that burst with them, which lie a little in front of the bar.
constexpr float kPointsOverSparkles = -0.15f;
/// The ticket count and the Play button under it stand a little in front of the sheet: the tickets that land on the
/// count burst from behind its capsule, and so shine on the sheet around it and behind both.
constexpr float kTicketsOverSheet = -0.05f;

ParticleSettings Glitter()
{
    ParticleSettings glitter;
    glitter.Sprites = {"fx_sparkle"};
    glitter.Rate = 3;
    glitter.Loop = true;
    glitter.Lifetime = {0.6f, 1};
    glitter.Size = {12, 24};
    glitter.Area = {80, 70};
    glitter.SizeOverLife = LifeCurves::kTwinkle;
    return glitter;
}

Ref<EventRewardIcon> BuildRewardIcon(NodeArg parent, Vec2 at)
{
    Node& root = ui::Group(parent, "RewardIcon", at);
    const auto icon = root.Add<EventRewardIcon>();
    // First, so that the glitter shows behind the prize and its count.
    icon->Sparkles = Effects::Build(root, "Sparkles", {Glitter()});
    icon->UISprite = ui::Picture(root, {0, 0}, "");
    icon->ItemIcon = ui::Picture(root, {0, 3}, "");
    icon->ItemCount = ui::Label(root, {30, -26}, ui::kOutlined.Width(0), "1");
    icon->DetailSprite1 = ui::Picture(root, {0, 0}, "");
    icon->DetailSprite2 = ui::Picture(root, {0, 0}, "");
    icon->DiamondCount =
        ui::Label(ui::Picture(root, {0, 10}, "icon_diamonds_lg", 74), {0, -30}, ui::kOutlined.Size(260).Width(90));
    return icon;
}

Ref<EventProgressBar> BuildProgressBar(NodeArg parent, Vec2 at, float scale)
{
    Node& root = ui::Group(parent, "EventProgressBar", at);
    root.SetLocalScale(scale);
    const auto bar = root.Add<EventProgressBar>();
    ui::Capsule(root, {0, 0}, {kBarWidth + 8, 42}, "ui_pill");
    bar->ProgressBar = ui::Sliced(root, {-kBarWidth / 2, 0}, {kBarWidth, 34}, "event_bar");
    bar->ProgressBar->SetPivot({0, 0.5f});
    bar->ProgressLabel = ui::Label(root, {0, 1}, ui::kOutlined.Size(260).Width(280));
    bar->EventIcon = ui::Picture(ui::Group(root, "Icon", {-kBarWidth / 2 - 16, -5}), {0, 0}, kAnyIcon, 66);
    bar->RewardIcon = BuildRewardIcon(root, {kBarWidth / 2 + 10, 2});
    bar->RewardIcon->Owner().SetLocalScale(0.85f);
    return bar;
}

void BuildHomeWidget(EventScreen& screen, const Bars& bars)
{
    Node& widget = ui::Group(ui::Group(bars.MenuEvent, "RunningEvent", {270, -146}), "EventHomeUI");
    screen.EventHomeUI = widget;
    ui::Pressable(widget, "EventHomeUI", {508, 84});
    ui::Panel(widget, {0, 0}, {508, 84});
    screen.UIEventTimer = AddCountdown(ui::Counter(widget, {-36, -44}, "icon_clock_sm", 140).Text);

    const auto bar = screen.UIProgressBar = BuildProgressBar(widget, {-36, 6}, 0.8f);
    // The points rise from the stretch between the event's icon, which says what they are, and the count, clear
    // of both: there is no room there for an icon of their own.
    bar->BonusAwardParent = ui::Group(bar, "Bonus", {-117, 0});
    bar->BonusAwardLabel = ui::Label(bar->BonusAwardParent, {0, 0}, ui::kOutlined.Size(340).Width(0));
    // In front of the sparkles that burst over the bar with them.
    Utils::SetLocalZ(bar->BonusAwardLabel, kPointsOverSparkles);
    // The whole widget is one button, so the points rise over it whatever their place; they stand clear of its count.
    ui::MayCover(bar->BonusAwardParent, widget,
                 "a level's points rise out of the event's bar, on the widget that counts them");

    screen.EventHomeUI_OpenButton =
        ui::RoundButton(widget, "EventHomeUI_OpenButton", {214, 3}, "icon_chevron_right", ui::Tone::Green, 56)->Owner();
    widget.SetActive(false);
}

void BuildComingSoonWidget(EventScreen& screen, const Bars& bars)
{
    Node& widget = ui::Group(ui::Group(bars.MenuEvent, "NextEvent", {276, -132}), "EventComingSoonUI");
    screen.EventComingSoonUI = widget;
    ui::Pressable(widget, "EventComingSoonUI", {170, 56});
    screen.EventComingSoonBackground = ui::Sliced(widget, {-80, 0}, {170, 56}, "panel_rect_pinkblue");
    screen.EventComingSoonBackground->SetPivot({0, 0.5f});
    screen.EventComingSoonIcon = ui::Picture(widget, {-54, 0}, kAnyIcon, 54);
    screen.EventComingSoonNextEventLabel = ui::Label(widget, {0, 3}, ui::kOutlined.Size(200), Term("Event/NextEvent"));
    screen.EventComingSoonCountdownLabel = ui::Label(widget, {0, 3}, ui::kOutlined);
    screen.EventComingSoonTimeRemaining = AddCountdown(screen.EventComingSoonCountdownLabel);
    widget.SetActive(false);
}

Ref<Sprite> AddTicket(EventScreen& screen, NodeArg parent, Vec2 at, std::string_view name = "icon_ticket_blue")
{
    return screen.TicketSprites.emplace_back(ui::Picture(parent, at, name));
}

void BuildBalances(EventScreen& screen, Node& window)
{
    Node& stock = ui::Group(window, "Tickets", {-104, -208});
    Utils::SetLocalZ(stock, kTicketsOverSheet);
    ui::Capsule(stock, {4, 0}, {256, 40}, "ui_pill");
    AddTicket(screen, stock, {-110, 0});
    screen.TicketCountLabel = ui::Label(stock, {-40, 1}, ui::kOutlined.Width(72));
    screen.TicketInfinityLabel = ui::Picture(stock, {-40, 0}, "icon_infinity", 40)->Owner();
    screen.EventTicketTimer = AddCountdown(ui::Label(stock, {62, 1}, ui::kLight.Size(200).Width(116)));
    Utils::gameUI->DiamondLabel_Event = BuildDiamondBalance(window, "Events_BuyDiamondsButton", {162, -208}).Label;
}

void BuildButtons(EventScreen& screen, Node& window)
{
    const auto play = screen.PlayButtonSprite =
        ui::GreenButton(window, "EventScreen_PlayButton", {0, -278}, {}, {340, 76});
    Utils::SetLocalZ(play, kTicketsOverSheet);
    ui::Label(play, {-16, 4}, ui::kOutlined.Size(340).Width(150), Term("Label/Play"));
    Utils::gameUI->languageToggle->EventScreen_PlayButtonEventTicket = AddTicket(screen, play, {99, 4})->Owner();

    constexpr Vec2 kOffer{234, 66};
    constexpr float kOffersY = -358;
    const auto video = screen.VideoAdButtonSprite =
        ui::VideoButton(window, "EventScreen_VideoAd", {-123, kOffersY}, {}, kOffer);
    ui::Label(video, {-26, 4}, ui::kOutlined.Width(50), "+1");
    AddTicket(screen, video, {42, 4});
    screen.VideoEndedEarly = EndedEarlyPlate::Over(*video, kOffer);

    // Green as every purchase for diamonds is, beside the video's yellow.
    const auto buy = screen.BuyTicketsButtonSprite =
        ui::GreenButton(window, "EventScreen_BuyTickets", {123, kOffersY}, {}, kOffer);
    AddTicket(screen, buy, {-76, 4}, "icon_ticketstack_blue");
    ui::Label(buy, {-24, 4}, ui::kOutlined.Width(50), "+3");
    ui::Picture(buy, {24, 4}, "icon_diamond_sm");
    screen.TicketCostLabel = ui::Label(buy, {72, 4}, ui::kOutlined.Width(60));

    Node& unlimited = ui::Plate(window, {0, kOffersY}, {480, kOffer.y}, ui::Tone::Purple)->Owner();
    screen.UnlimitedTicketsPanel = unlimited;
    AddTicket(screen, unlimited, {-196, 4}, "icon_ticketstack_blue");
    ui::Label(unlimited, {-32, 4}, ui::kOutlined.Width(250), Term("Event/UnlimitedTickets"));
    screen.UnlimitedTicketsTimerLabel = AddCountdown(ui::Label(unlimited, {164, 4}, ui::kOutlined.Width(120)));
}

constexpr float kTierListTop = -474;
/// Between the well's lower edge and the sheet's.
constexpr float kTierListFoot = 10;
/// The cards hang this far below the top of the view, which starts a little above the well's edge.
constexpr float kTierViewDrop = 56;
constexpr float kTierViewTop = 54;
/// The clip stops short of the well's lower border.
constexpr float kTierClipInset = 6;
/// Between the view's top and the first card at rest, and between the last card and the view's foot at the end.
constexpr float kTierListMargin = kTierViewTop - EventScreen::REWARD_CARD_FACE_HEIGHT / 2;

void BuildTierList(EventScreen& screen, Node& window)
{
    screen.TierListWell = ui::Inset(window, {0, kTierListTop}, {488, 0});
    screen.TierListWell->SetPivot({0.5f, 1});
    Node& view = ui::Group(window, "Tiers", {0, kTierListTop - kTierViewDrop});
    // The cards bring a depth of their own, which would put them behind the sheet.
    Utils::SetLocalZ(view, -0.02f);
    screen.TierListClip = view.Add<ClipArea>(Rect{{-244, 0}, {244, kTierViewTop}});
    screen.ScrollParent = ui::Group(view, "ScrollParent");
    screen.RewardPageScroll = screen.ScrollParent->Add<PageScroll>();
    screen.RewardPageScroll->SetScrollPastRange(35);
    screen.TopClippingSprite = ui::Picture(view, {0, kTierViewTop}, kArt, "list_shadow");
}

} // namespace

float FitEventTierList(EventScreen& screen, float sheetHeight)
{
    const float depth = sheetHeight - DialogPullUp::kFootMargin - kTierListFoot + kTierListTop;
    screen.TierListWell->SetSize({screen.TierListWell->LocalBounds().Size().x, depth});
    screen.TierListClip->Area.Min.y = kTierViewDrop + kTierClipInset - depth;
    return kTierViewTop - screen.TierListClip->Area.Min.y - 2 * kTierListMargin;
}

Ref<EventRewardCard> BuildEventRewardCard(Node& parent)
{
    Node& root = ui::Group(parent, "EventRewardCard");
    const auto card = root.Add<EventRewardCard>();
    card->Connector = ui::Picture(root, {-196, EventScreen::REWARD_CARD_HEIGHT / 2}, "panel_connector_grey");
    card->RewardBackground = ui::Sliced(root, {38, 0}, {380, EventScreen::REWARD_CARD_FACE_HEIGHT}, "panel_rect_grey");
    card->RewardTierBackground = ui::Picture(root, {-196, 0}, "panel_circle_grey");
    card->TierNumberLabel = ui::Label(card->RewardTierBackground, {0, 2}, ui::kNumber.Width(44));
    card->LockIcon = ui::Picture(card->RewardTierBackground, {0, 2}, "icon_locked", 38);
    card->RequirementIcon = ui::Picture(root, {-106, 4}, kAnyIcon, 56);
    card->RequirementLabel = ui::Label(root, {-68, 4}, ui::kOutlined.Size(340).Left().Width(110));
    ui::Glow(root, {150, 3}, 110);
    card->RewardIcon = BuildRewardIcon(root, {150, 0});
    return card;
}

Ref<EventScreen> BuildEventScreen(Node& parent, const Bars& bars)
{
    auto [root, dialog, window] = ui::Sheet(parent, "EventScreen");
    const auto screen = root.Add<EventScreen>();
    screen->dialog = dialog;
    dialog->KeepsContentWidth = true;
    screen->Banner = ui::Picture(window, {0, -98}, kArt, "banner_BirthdayRescue");
    screen->EventTitleLabel = ui::Title(window);
    ui::CloseButton(window, "EventScreen_CloseButton");
    screen->DialogEventTimer = AddCountdown(ui::Counter(window, {0, -156}, "icon_clock_sm", 140).Text);
    BuildBalances(*screen, window);
    BuildButtons(*screen, window);
    screen->DialogProgressBar = BuildProgressBar(window, {0, -432}, 0.94f);
    BuildTierList(*screen, window);

    BuildHomeWidget(*screen, bars);
    BuildComingSoonWidget(*screen, bars);
    return screen;
}

} // namespace Island
