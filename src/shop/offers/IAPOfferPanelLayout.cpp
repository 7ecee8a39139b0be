/*
 * Lays out an offer's panel from a table of designs and the contents of the product's definition.
 * BuildOfferPanel finds the design, whose height picks one of three forms, and the form places the
 * title, picture, lines and button. Picture, contents and foot are added in turn and leave their
 * references in the panel, which Setup reads at the end to fill in the price, countdown and ticket
 * colours. Coordinates start at the middle of the panel's top edge, so y grows more negative
 * towards the foot.
 */
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "shop/IAPDefinitions.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/OfferContents.h"
#include "shop/offers/ShopScreenAssets.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;

/// Where the parts of a panel go. Lines of contents fill `Columns` from the left, then downwards.
struct Form {
    Vec2 TitleAt;
    float TitleWidth;
    Vec2 PictureAt;
    Vec2 PictureRoom;
    // The middle of the first line's pill, not its corner.
    Vec2 FirstLineAt;
    float LineWidth;
    int Columns;
    Vec2 BuySize;
};

constexpr float kLineHeight = 40;
/// A line whose words take two lines, in a form with a single column.
constexpr float kTwoLineHeight = 58;
constexpr float kLineGap = 6;
constexpr float kLineIcon = 38;
// Both limits are inclusive: a height of 220 is still a strip and one of 400 still a card.
constexpr float kTallestStrip = 220;
constexpr float kTallestCard = 400;

/// A strip has its picture beside everything else, a card beside its contents, and a poster above them.
Form FormFor(float height, int lines)
{
    // At a height of 200 the picture's middle is at y = 24 - 100 = -76 in a room of 138 by 116,
    // and the first line is at -82. The second column starts 158 + 6 = 164 to the right.
    if (height <= kTallestStrip)
        return {{44, -34}, 280, {-166, 24 - height / 2}, {138, height - 84}, {-8, 18 - height / 2}, 158, 2, {170, 60}};
    const float middle = 10 - height / 2;
    if (height <= kTallestCard) {
        // Centres the column of lines on the picture's middle. A card of 350 has its middle at
        // -165; three lines start at -165 + 2 * 46 / 2 = -119 and so lie at -119, -165 and -211.
        const float first = middle + (lines - 1) * (kLineHeight + kLineGap) / 2;
        return {{0, -38}, 370, {-118, middle}, {226, height - 160}, {118, first}, 228, 1, {220, 68}};
    }
    // The columns' middles fall at -117 and -117 + 228 + 6 = 117, which keeps the pair centred on
    // the panel.
    return {{0, -42}, 370, {0, -215}, {400, 270}, {-117, -390}, 228, 2, {220, 68}};
}

// One look, shared by each product in its list.
struct Design {
    std::vector<Product> Products;
    /// That of its background.
    float Height;
    const char* Collection;
    /// Empty for the one that the catalogue names.
    std::string_view Picture{};
    /// For a product that has no large background.
    std::string_view OwnBackground{};
};

const Design* DesignOf(Product product)
{
    using enum IAPDefinitions::ProductType;
    // clang-format off
    static const std::vector<Design> designs = {
        {{TraderBundle},                              560, "SC_ShopExtra3", "offer_trader"},
        {{Trader, TraderSpecial},                     350, "SC_Shop", "ss_offer_traderboat1", "offer_panel_trader"},
        {{MayorsBundle},                              350, "SC_ShopExtra2", "ss_offer_modernmayorhouse"},
        {{LargeMayorsBundle},                         390, "SC_ShopExtra2", "ss_offer_modernmayorhouse"},
        {{MansionBundle},                             400, "SC_ShopExtra2", "ss_offer_mayormansion"},
        {{MoonflowerBundle, StarflowerBundle, DaffodilBundle, LilyBundle, LavenderBundle, TulipBundle}, 400, "SC_ShopExtra2"},
        {{HibiscusHanokBundle},                       350, "SC_ShopExtra3", "offer_hanok_set"},
        {{HibiscusHanokBundle_LargeDisplay},          560, "SC_ShopExtra3", "offer_hanok_set"},
        {{CherryBlossomMinkaBundle},                  350, "SC_ShopExtra3", "offer_minka_set"},
        {{CherryBlossomMinkaBundle_LargeDisplay},     560, "SC_ShopExtra3", "offer_minka_set"},
        {{OakTreeLogCabinBundle},                     350, "SC_ShopExtra3", "offer_cabin_set"},
        {{OakTreeLogCabinBundle_LargeDisplay},        560, "SC_ShopExtra3", "offer_cabin_set"},
        {{PenguinLodge},                              400, "SC_ShopExtra4", "iap_penguinlodge_v1"},
        {{HolidayBundle},                             350, "SC_ShopExtra4", "iap_holidayset_illustration"},
        {{SpecialSmallBundle},                        200, "SC_ShopExtra2", "offer_pack_small"},
        {{SpecialMediumBundle, SpecialMediumBundle_Badge}, 220, "SC_ShopExtra2", "offer_pack_medium"},
        {{SpecialLargeBundle},                        220, "SC_ShopExtra2", "offer_pack_large"},
        {{UnlimitedEventTickets},                     200, "SC_EventExtra", "iap_ticketstack_blue_infinity_lge"},
        {{UnlimitedEventTickets_LargeDisplay},        400, "SC_EventExtra", "iap_ticketstack_blue_infinity_lge"},
        {{LuxuryRescueBoat, LuxuryRescueBoatRenewal}, 350, "SC_ShopExtra2", "iap_supportbundle_teal_set_halfsize", "offer_panel_boat"},
        {{UnlimitedLives2Hours},                      200, "SC_ShopExtra4", "heart_single_infinity_large", "offer_panel_lives"},
    };
    // clang-format on
    const auto row = std::ranges::find_if(
        designs, [&](const Design& design) { return std::ranges::count(design.Products, product); });
    // The table is static and constant, so the pointer stays valid. Null means that the product
    // has no panel.
    return row == designs.end() ? nullptr : &*row;
}

void BuildPicture(IAPOfferPanel& panel, const IAPDefinition& def, const Design& design, const Form& form)
{
    ui::Rays(panel, form.PictureAt, std::min(form.PictureRoom.x, form.PictureRoom.y) + 36, ui::kWhite);
    // The bobbing is put on this stand, which leaves the picture's own position free for the
    // centring below.
    Node& stand = ui::Group(panel, "Picture", form.PictureAt);
    const auto picture =
        ui::Picture(stand, {0, 0}, design.Collection, design.Picture.empty() ? def.SpriteName : design.Picture);
    picture->ScaleToFit(form.PictureRoom);
    // Moves the middle of the drawn bounds onto the stand's origin, whatever the sprite's pivot: a
    // middle at (5, -3) puts the picture at (-5, 3).
    const Vec2 middle = picture->LocalBounds().Centre();
    Utils::SetLocalXY(picture, -middle.x, -middle.y);
    ui::Bob(stand, 3);
    if (def.Category == IAPDefinitions::ProductCategory::UnlimitedEventTickets)
        panel.TicketSprites.push_back(picture);
}

/// Lays out the short list of what an offer holds.
class Lines {
public:
    // Both are kept by reference, so the panel and the form must outlive this object.
    Lines(IAPOfferPanel& panel, const Form& form) : _panel(panel), _form(form) {}

    Node& Add(std::string_view icon, const ui::Words& words, float size = 190)
    {
        Node& line = Next(_form.LineWidth);
        // In a pill of 228 the left edge is at -114, the icon's middle at -91, and the words run
        // from -66 to 104, which leaves 10 free at the right.
        const float left = -_form.LineWidth / 2;
        const auto picture = ui::Picture(line, {left + 23, 0}, kOfferIcons, icon, kLineIcon);
        const auto label =
            ui::Label(line, {left + 48, 0}, ui::kLight.Size(size).Left().Box(_form.LineWidth - 58, kLineHeight), words);
        // A long name, such as a building's in German, gets a taller pill rather than two tiny lines.
        if (_form.Columns == 1 && label->ParentText->Layout().LineCount > 1)
            Heighten(line, *label);
        // Refresh gives the collected tickets the event's colour.
        if (icon.starts_with(kTicketIconPrefix))
            _panel.TicketSprites.push_back(picture);
        return line;
    }

    /// An offer holds as many of each.
    void AddPowerUps(std::span<const OfferItem> powerUps)
    {
        // Takes a single line for all of them, with the first one's count standing for the rest.
        // The span must not be empty, because front() is read.
        Node& row = ui::Row(Next(_form.LineWidth), {0, 0}, _form.LineWidth - 16, 3);
        for (const OfferItem& powerUp : powerUps)
            ui::Picture(row, {0, 0}, kOfferIcons, powerUp.Icon, kLineIcon - 4);
        ui::Label(row, {0, 0}, ui::kLight.Size(240), powerUps.front().Count);
    }

    /// The next line takes the place of the last.
    void Overlay() { --_count; }

private:
    void Heighten(Node& line, OutlinedText& label)
    {
        constexpr float kGrowth = kTwoLineHeight - kLineHeight;
        line.Get<SlicedSprite>()->SetSize({_form.LineWidth, kTwoLineHeight});
        label.ParentText->SetBox({_form.LineWidth - 58, kTwoLineHeight - 6});
        // The pill grows about its middle, so it is lowered by half the growth to keep its top
        // edge in place. From 40 to 58 high it goes down by 9, and the lines after it by the full
        // 18.
        Utils::SetLocalY(line, line.LocalPosition().y - kGrowth / 2);
        _drop += kGrowth;
    }

    Node& Next(float width)
    {
        // Counts slots from 0. With two columns of 228, slot 3 is in row 1, column 1, at a step of
        // (234, -46) from the first line.
        const int row = _count / _form.Columns;
        const Vec2 step(_count % _form.Columns * (width + kLineGap), -row * (kLineHeight + kLineGap) - _drop);
        ++_count;
        return ui::Pill(_panel, _form.FirstLineAt + step, {width, kLineHeight})->Owner();
    }

    IAPOfferPanel& _panel;
    const Form& _form;
    int _count = 0;
    /// How much lower the next line goes for the taller ones above it.
    float _drop = 0;
};

/// The lodge's tickets come and go while its panel lives, so it has a line for either case.
void AddLodgeLines(IAPOfferPanel& panel, Lines& lines)
{
    lines.Add("icon_penguinlodge", Term("TileDetail/PenguinLodge"));
    panel.Option_WeekendBonus = lines.Add("icon_ticketstack_orange_infinity", Term("IAP/UnlimitedEventTickets"));
    // Gives the last line's slot to the next one; Refresh then shows one of the two.
    lines.Overlay();
    panel.Option_MorePenguins = lines.Add("icon_iap_penguin", Term("IAP/MorePenguins"));
}

void BuildContents(IAPOfferPanel& panel, const IAPDefinition& def, float height)
{
    std::vector<OfferItem> items = ContentsOf(def);
    // Moves the power-ups behind the rest, since they share one line, and keeps the order within
    // both groups.
    const auto powerUps = std::ranges::stable_partition(
        items, [](const OfferItem& item) { return item.Kind != OfferItem::Kinds::PowerUp; });
    const std::span others(items.begin(), powerUps.begin());
    // The power-ups count as one line however many kinds there are: two decorations, diamonds and
    // four power-ups make four lines.
    const Form form = FormFor(height, static_cast<int>(others.size()) + !powerUps.empty());

    Lines lines(panel, form);
    // The lodge's lines are fixed, because ContentsOf tells only of the moment at which it is
    // called.
    if (def.ProductType == Product::PenguinLodge) {
        AddLodgeLines(panel, lines);
        return;
    }
    for (const OfferItem& item : others) {
        // What the title names already is told by its amount.
        if (item.Kind == OfferItem::Kinds::Diamonds)
            lines.Add(item.Icon, item.Count, 250);
        else if (item.Icon.starts_with(kTicketIconPrefix))
            lines.Add(item.Icon, Term("IAP/WholeEvent"));
        else if (item.Kind == OfferItem::Kinds::Period && item.NameKey == def.FullNameLocalisationKey)
            lines.Add(item.Icon, item.Count, 220);
        else
            lines.Add(item.Icon, Term(item.NameKey));
    }
    if (!powerUps.empty())
        lines.AddPowerUps(powerUps);
    // Not among the items of ContentsOf, so a list made from those alone does not have this line.
    if (def.TraderDays > 0)
        lines.Add("icon_iap_calendar", Term("IAP/TraderDaily"));
}

void BuildFoot(IAPOfferPanel& panel, Product type, const Form& form)
{
    // Puts the button's lower edge 18 above the panel's: at a height of 350 and a button 68 high,
    // y is 34 + 18 - 350 = -298. PanelHeight must be set before this. The right edge stays at x =
    // 232 for either button size.
    const float y = form.BuySize.y / 2 + 18 - panel.PanelHeight;
    const auto buy = ui::GreenButton(panel, "IAPOfferButton", {232 - form.BuySize.x / 2, y}, "", form.BuySize);
    panel.IAPOfferButton = buy->Button;
    panel.PriceLabel = buy->Text;
    // Leaves TimerLabel empty, which makes Refresh skip the countdown.
    if (type == Product::LuxuryRescueBoat || type == Product::UnlimitedLives2Hours)
        return;
    const auto timer = ui::Counter(panel, {-116, y}, "icon_stopwatch", 208);
    timer.Text->SetFontSize(200);
    panel.TimerLabel = AddCountdown(timer.Text);
}

} // namespace

Ref<IAPOfferPanel> BuildOfferPanel(Node& parent, Product type)
{
    const Design* design = DesignOf(type);
    if (!design)
        return {};
    const IAPDefinition& def = *IAPDefinitions::GetIAPDefinition(type);
    // One line will do here, as the title, picture and button do not depend on the number of
    // lines. BuildContents makes its own form with the real number.
    const Form form = FormFor(design->Height, 1);

    const auto panel = ui::Group(parent, fmt::format("OfferPanel_{}", type)).Add<IAPOfferPanel>();
    panel->PanelHeight = design->Height;
    panel->PanelBackground = ui::Picture(panel, {0, 0}, "SC_ShopExtra2", design->OwnBackground);
    ShopScreenAssets::SetIAPOfferPanelBackgroundSprite(*panel, ShopScreenAssets::BackgroundOf(type));

    BuildPicture(*panel, def, *design, form);
    panel->TitleLabel =
        ui::Label(panel, form.TitleAt, ui::kTitle.Width(form.TitleWidth), Term(def.FullNameLocalisationKey));
    BuildContents(*panel, def, design->Height);
    BuildFoot(*panel, type, form);
    panel->IAPDetailsButton =
        ui::RoundButton(panel, "IAPDetailsButton", {214, -34}, "icon_info", ui::Tone::Blue, 48)->Button;
    // Shares its row of the designs with SpecialMediumBundle and is told apart by this badge.
    if (type == Product::SpecialMediumBundle_Badge)
        ui::Badge(panel, {-186, -22}, Term("IAP/Popular"), ui::Tone::Red, 104);

    // Must come after the foot and the contents: Refresh writes to the price label and colours the
    // tickets that they have left in the panel.
    panel->Setup(type);
    return panel;
}

} // namespace Island
