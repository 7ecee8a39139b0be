/*
 * Builds the sheet's nodes once and hands them to the TraderOfferScreen component, which from then
 * on shows, fills and moves them. BuildTraderOfferScreen makes the sheet and the component first,
 * since BuildHeadings and BuildCollectPanel store what they build in its fields. The positions
 * given here to the boat, the heading band's width and the collection panel are only starting
 * values: the screen sets them anew as it opens.
 */
#include "foundation/Utils.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/LanguageToggle.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "shell/Game_UI.h"
#include "shop/offers/TraderOfferScreen.h"

namespace Island {
namespace {

// 250 - 8 = 242 high: the remaining 8 are the gap that kCollectPanelHeight counts in.
constexpr Vec2 kCollectPanelSize{TraderOfferScreen::kContentWidth, TraderOfferScreen::kCollectPanelHeight - 8};

void BuildHeadings(TraderOfferScreen& screen, Node& sheet)
{
    // A low band, so that on a screen of 960 units the panels that a bundle links keep the room that they need.
    screen.HeadingBand = ui::Patch(sheet, {0, -47}, {TraderOfferScreen::kContentWidth, 70}, Color::Hex(0xa5e9f2));
    // Each language puts the boat somewhere to the right of the middle; its picture floats further out, clear of the
    // longest heading.
    screen.TraderOfferLabel =
        ui::Label(sheet, {-230, -47}, ui::kTitle.Size(340).Left().Width(250), Term("Shop/TraderOffer"))->Owner();
    Node& boat = ui::Group(sheet, "TraderBoat", {22, -52});
    // TraderOfferScreen.cpp repeats the 55 as kBoatPictureX and half of the 96 as kBoatHalfWidth
    // to fit the heading beside the boat, so change them together.
    ui::Bob(ui::Picture(boat, {55, 8}, "SC_Shop", "ss_offer_traderboat1", 96), 3);
    screen.TraderBoatSprite = boat;
    // The interface and its language toggle must exist before this sheet is built.
    Utils::gameUI->languageToggle->TraderOfferScreen_TraderBoat = boat;

    screen.SpecialOfferLabel =
        ui::Label(sheet, {0, -47}, ui::kTitle.Size(340).Width(370), Term("Shop/SpecialOffer"))->Owner();
    // Placed by the sheet, at its upper right corner, whatever its width.
    screen.CloseButton = ui::CloseButton(sheet, "TraderOffer_CloseButton")->Owner();
}

Ref<OutlinedText> Tally(NodeArg panel, float x, std::string_view icon, Term caption)
{
    // At x = 119 the card spans 6 to 232, and its twin at -119 mirrors it, which leaves 12 between
    // them.
    const auto well = ui::Card(panel, {x, -84}, {226, 124});
    ui::Label(well, {0, 34}, ui::kNote.Box(206, 44), std::move(caption));
    return ui::Amount(well, {0, -18}, icon, ui::kNumber.Size(380));
}

void BuildCollectPanel(TraderOfferScreen& screen, Node& sheet)
{
    // The group's origin is its top edge, from which the contents hang downwards, so the screen
    // can place it straight below the stacked panels.
    Node& panel = ui::Group(sheet, "CollectDiamondsPanel");
    screen.CollectDiamondsPanel = panel;
    ui::Inset(panel, {0, -kCollectPanelSize.y / 2}, kCollectPanelSize);
    screen.DiamondsCollectedCountLabel = Tally(panel, -119, "icon_diamond", Term("Shop/TraderDiamondsCollected"));
    screen.DaysRemainingCountLabel = Tally(panel, 119, "icon_calendar", Term("Shop/TraderDaysLeft"));

    constexpr Vec2 kButtonAt{0, -193};
    screen.CollectButton = ui::GreenButton(panel, "Trader_CollectButton", kButtonAt,
                                           ui::Icon("icon_diamonds", Term("Shop/TraderCollect")), ui::kWideButton)
                               ->Owner();
    // Shares its place with the collect button; ShowDeliveryButton leaves one of the two active.
    const auto waiting = ui::GreyButton(panel, "Trader_NextDeliveryButton", kButtonAt, {}, ui::kWideButton);
    ui::Label(waiting, {0, 19}, ui::kSmallOutlined.Width(290), Term("Shop/TraderNextDelivery"));
    screen.NextDeliveryTimeLabel = AddCountdown(ui::Label(waiting, {0, -8}, ui::kOutlined.Size(260).Width(290)));
    screen.NextDeliveryButton = waiting->Owner();
}

} // namespace

Ref<TraderOfferScreen> BuildTraderOfferScreen(Node& parent)
{
    auto [root, dialog, sheet] = ui::Sheet(parent, "TraderOfferScreen");
    const auto screen = root.Add<TraderOfferScreen>();
    screen->Background = sheet;
    screen->BlockingBackground = dialog->Background_Blocking->Owner().Get<SlicedSprite>();
    screen->Lock = root.Add<ButtonLock>();
    BuildHeadings(*screen, sheet);
    BuildCollectPanel(*screen, sheet);
    sheet.SetActive(true);
    // Only the root is hidden, so that activating it brings the sheet along.
    root.SetActive(false);
    return screen;
}

} // namespace Island
