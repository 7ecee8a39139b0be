/*
 * Fills the dialog that thanks for a purchase, and starts what follows when it closes. Show sizes
 * the panel to the list of goods, picks the picture from a table keyed by product, fits everything
 * to the screen, opens the popup and plays the effects. The product is remembered in lastShownIAP
 * until Hide takes it out and runs FollowUp, which turns to the hub for the map, the event screen
 * and the next waiting purchase. The same screen serves one purchase after another, so each Show
 * must also undo what the last one set.
 */
#include "shop/offers/PurchaseSuccessScreen.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shop/IAPDefinition.h"
#include "shop/PurchaseCelebration.h"
#include "shop/offers/IAPOfferList.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;
using Category = IAPDefinitions::ProductCategory;

constexpr Vec2 kBurstOffset{0, 50};
// Divides the amount for the effect: 3000 diamonds ask for 300.
constexpr int kDiamondsPerSparkle = 10;
constexpr float kSecondsBeforeEventScreen = 0.3f;
constexpr float kSecondsBeforeNextPurchase = 0.5f;
/// Of a bundle, whose list is long.
constexpr float kLoweredPanelY = -24;
constexpr float kTreesY = 48;
/// Between the news and the screen's edges.
constexpr float kScreenMargin = 6;
constexpr float kSmallestRays = 160;

// One picture and the products that share it. The rows are filled by position, so the order of the
// fields matters; what a row leaves out means normal size, no light and no trees.
struct Artwork {
    std::vector<Product> Products;
    const char* Collection;
    /// "{}" is the colour of the running event's tickets.
    std::string_view Picture;
    float Y;
    float Scale = 1;
    float LightY = 0;
    float LightScale = 0;
    // The start of the sprite names of both trees, which must be in the same collection as the
    // picture.
    std::string_view Trees{};
};

const Artwork& ArtworkOf(Product product)
{
    using enum IAPDefinitions::ProductType;
    // clang-format off
    static const std::vector<Artwork> rows = {
        {{Diamonds1}, "SC_Shop",       "diamond_feature_1k_nocrop_trader", 32, 1, 62, 0.5f},
        {{Diamonds2}, "SC_Shop",       "diamond_feature_3k_nocrop_trader", 40, 1, 58, 0.5f},
        {{Diamonds3}, "SC_ShopExtra2", "diamond_offer_6k_nocrop",          52, 1, 62, 0.5f},
        {{Diamonds4}, "SC_ShopExtra2", "diamond_offer_12k_nocrop",         60, 1, 78, 0.7f},
        {{Diamonds5}, "SC_ShopExtra2", "diamond_offer_25k_nocrop",         64, 1, 82, 0.7f},
        {{Diamonds6}, "SC_ShopExtra2", "diamond_offer_55k_nocrop",         58, 1, 78, 0.7f},
        // A bundle and a pack of power-ups are thanked with the picture that sold them, power-ups and all, not with
        // that of the diamonds alone.
        {{Bundle1}, "SC_Shop", "diamond_feature_1k",  40, 1.3f, 62, 0.5f},
        {{Bundle2}, "SC_Shop", "diamond_feature_3k",  40, 1.3f, 58, 0.5f},
        {{Bundle3}, "SC_Shop", "diamond_feature_6k",  48, 1.3f, 62, 0.5f},
        {{Bundle4}, "SC_Shop", "diamond_feature_12k", 52, 1.3f, 78, 0.7f},
        {{Bundle5}, "SC_Shop", "diamond_feature_25k", 56, 1.3f, 82, 0.7f},
        {{Bundle6}, "SC_Shop", "diamond_feature_55k", 52, 1.3f, 78, 0.7f},
        {{SpecialSmallBundle}, "SC_ShopExtra2", "offer_pack_small", 40, 1, 58, 0.5f},
        {{SpecialMediumBundle, SpecialMediumBundle_Badge}, "SC_ShopExtra2", "offer_pack_medium", 40, 1, 58, 0.5f},
        {{SpecialLargeBundle}, "SC_ShopExtra2", "offer_pack_large", 40, 1, 58, 0.5f},
        {{TraderBundle}, "SC_ShopExtra3", "offer_trader", 44, 0.6f},
        {{Trader, TraderSpecial}, "SC_Shop", "ss_offer_traderboat1", 54},
        {{MayorsBundle, LargeMayorsBundle}, "SC_ShopExtra2", "ss_offer_modernmayorhouse", 0},
        {{MansionBundle},    "SC_ShopExtra2",      "ss_offer_mayormansion", 0},
        {{MoonflowerBundle}, "SC_LargeBuildings2", "TileDetail_Moonflower", -24},
        {{StarflowerBundle}, "SC_LargeBuildings5", "TileDetail_Starflower", -24},
        {{DaffodilBundle},   "SC_LargeBuildings5", "TileDetail_Daffodil",   -24},
        {{LilyBundle},       "SC_LargeBuildings5", "TileDetail_Lily",       -24},
        {{LavenderBundle},   "SC_LargeBuildings5", "TileDetail_Lavender",   -24},
        {{TulipBundle},      "SC_LargeBuildings5", "TileDetail_Tulip",      -24},
        {{HibiscusHanokBundle, HibiscusHanokBundle_LargeDisplay},           "SC_ShopExtra3", "building_hanokhouse_150p", 65, 1, 0, 0, "HibiscusTree"},
        {{CherryBlossomMinkaBundle, CherryBlossomMinkaBundle_LargeDisplay}, "SC_ShopExtra3", "building_minkahouse_150p", 65, 1, 0, 0, "CherryBlossomTree"},
        {{OakTreeLogCabinBundle, OakTreeLogCabinBundle_LargeDisplay},       "SC_ShopExtra3", "offer_cabin_set", 8, 0.75f},
        {{PenguinLodge},                              "SC_ShopExtra4", "iap_penguinlodge_v1",                 70, 0.75f},
        {{HolidayBundle},                             "SC_ShopExtra4", "iap_holidayset_illustration",         73, 0.8f},
        {{LuxuryRescueBoat, LuxuryRescueBoatRenewal}, "SC_ShopExtra2", "iap_supportbundle_teal_set_halfsize", 41},
        {{UnlimitedLives2Hours},                      "SC_ShopExtra4", "heart_single_infinity_large",         71},
        // Both looks of the tickets share one picture, which lower down would cover the heading.
        {{UnlimitedEventTickets, UnlimitedEventTickets_LargeDisplay}, "SC_EventExtra", "iap_ticketstack_{}_infinity_lge", 82},
    };
    // clang-format on
    const auto row = std::ranges::find_if(
        rows, [&](const Artwork& artwork) { return std::ranges::count(artwork.Products, product); });
    // For a product without a row the index equals the table's size and at() throws
    // std::out_of_range, so a new product needs a row before it can be shown.
    return rows.at(static_cast<std::size_t>(row - rows.begin()));
}

// Switches the sprite on, as ShowArtwork may have hidden it, and sets the scale each time, so that
// none is left from the product before. The horizontal place stays as the layout made it.
void Place(Sprite& sprite, SpriteCollection collection, const std::string& name, float y, float scale = 1)
{
    sprite.SetActive(true);
    sprite.SetSprite(collection, name);
    sprite.Owner().SetLocalScale(scale);
    Utils::SetLocalY(sprite, y);
}

Routine GrantNextPurchaseSoon()
{
    co_await Seconds(kSecondsBeforeNextPurchase);
    // Asked after the wait, so that it goes by what is waiting then and not when the screen
    // closed.
    if (Utils::UnhandledIAPsAreWaiting())
        Utils::ResumeIAPHandling();
}

/// What takes time runs on the hub, since this screen is about to be switched off.
void FollowUp(const IAPDefinition& def)
{
    Game_UI& hub = *Utils::gameUI;
    CelebratePurchase(def.ProductType);
    if (def.Category == Category::LuxuryBoat) {
        hub.GiveExtraLivesOnReturnToMenu = true;
        hub.StartRoutine(hub.ShowMapScreen(/*hideGameOver=*/true));
    } else if (def.Category == Category::UnlimitedEventTickets && EventDefinitions::ActiveEvent) {
        hub.ShowEventScreenWithDelay(kSecondsBeforeEventScreen);
    }
    // Started for every product, after any screen of its own, so that waiting purchases are taken
    // up one closed dialog at a time.
    hub.StartRoutine(GrantNextPurchaseSoon());
}

} // namespace

void PurchaseSuccessScreen::Awake()
{
    CloseButton->Clicked.Subscribe(this, [this](Button&) { Hide(true); });
}

bool PurchaseSuccessScreen::IsActive() const
{
    return Popup->IsActive();
}

// The order matters. The list must be filled before its height is read, and KeepOnScreen measures
// positions that FitToList and ShowArtwork set. The definition is kept by address until Hide, so
// it must live that long.
void PurchaseSuccessScreen::Show(const IAPDefinition& def)
{
    lastShownIAP = &def;
    SetActive(true);
    OfferList->Show(def);
    FitToList();
    ShowArtwork(def);
    KeepOnScreen();
    Popup->Open(true);
    Celebrate(def);
}

void PurchaseSuccessScreen::FitToList()
{
    // Heading and button move apart by half the height each, so the window grows evenly both ways.
    // For a list 100 high the heading is at 107, the list at 8, the button at -121, and the
    // panel's dimension is 796.
    const float height = OfferList->GetListHeight();
    Utils::SetLocalY(TopParent, height / 2 + 57);
    Utils::SetLocalY(OfferList, height / 2 - 42);
    Utils::SetLocalY(CloseButton, -71 - height / 2);
    BackgroundPanel->SetDimensions({BackgroundPanel->Dimensions().x, 2 * height + 596});
}

void PurchaseSuccessScreen::KeepOnScreen()
{
    // A long list puts the rays above the screen's top: the news moves down as far as the room below its panel
    // allows, and the rays shrink by what is still missing.
    const float halfHeight = Utils::Device->GameScreenHeight / 2;
    const float top = halfHeight - DeviceDisplay::SafeAreaYDistance_Top - kScreenMargin;
    const float bottom = DeviceDisplay::SafeAreaYDistance_Bottom + kScreenMargin - halfHeight;
    // Measured inside the window and with the full diameter, so the drop and the shrinking of an
    // earlier Show do not count again.
    const float raysTop = TopParent->LocalPosition().y + kRaysY + kRaysDiameter / 2;
    const float panelBottom = BackgroundPanel->Owner().LocalPosition().y - BackgroundPanel->LocalBounds().Size().y / 2;
    const float over = std::max(0.0f, raysTop - top);
    // Say the top limit is 314 and the rays reach 342, 28 too far. With 14 free below the panel,
    // the window drops by 14 and 14 are still missing.
    const float drop = std::clamp(over, 0.0f, std::max(0.0f, panelBottom - bottom));
    Utils::SetLocalY(Popup->Window, -drop);
    // The rays shrink around their centre, so each unit missing at the top costs two of diameter:
    // 14 missing make 300 into 272. Below 160 they shrink no further, even if they still reach
    // past the limit.
    Rays->ScaleToFit(Vec2(std::max(kSmallestRays, kRaysDiameter - 2 * (over - drop))));
}

void PurchaseSuccessScreen::ShowArtwork(const IAPDefinition& def)
{
    const bool bundle = def.Category == Category::Bundle || def.Category == Category::Bundle_Cosmetic ||
                        def.Category == Category::SpecialOffer_Consumable;
    Utils::SetLocalY(BackgroundPanel, bundle ? kLoweredPanelY : 0);

    const Artwork& art = ArtworkOf(def.ProductType);
    // The colour is passed for every picture; names without "{}" ignore it and come out unchanged.
    Place(*IAPSprite_AnySpriteSheet, art.Collection,
          fmt::format(fmt::runtime(art.Picture), EventDefinitions::GetActiveEventTicketColour()), art.Y, art.Scale);

    IAPSprite_Shop_LightFX->SetActive(art.LightScale > 0);
    IAPSprite_Shop_LightFX->SetScale(art.LightScale);
    Utils::SetLocalY(IAPSprite_Shop_LightFX, art.LightY);

    // Hidden first, because most products have no trees and the last one may have had them. Place
    // switches them on again.
    IAPSprite_ShopExtra3_Left->SetActive(false);
    IAPSprite_ShopExtra3_Right->SetActive(false);
    if (!art.Trees.empty()) {
        // "HibiscusTree" gives "HibiscusTreeSet2_150p" on the left and "HibiscusTreeSet3_150p" on
        // the right.
        Place(*IAPSprite_ShopExtra3_Left, art.Collection, fmt::format("{}Set2_150p", art.Trees), kTreesY);
        Place(*IAPSprite_ShopExtra3_Right, art.Collection, fmt::format("{}Set3_150p", art.Trees), kTreesY);
    }
}

void PurchaseSuccessScreen::Celebrate(const IAPDefinition& def)
{
    ObjectManager& effects = *Utils::objectManager;
    Node& parent = *Owner().Parent();
    // From behind the window, with the confetti, so that what bursts out flies around the panel, not over its words.
    // They end as it closes.
    const Vec3 at{Vec2(BackgroundPanel->Owner().WorldPosition()) + kBurstOffset, Popup->BehindWindow()};
    if (def.Diamonds > 0)
        Popup->EndsWithIt(effects.PlayDiamondEffect(parent, at, def.Diamonds / kDiamondsPerSparkle));
    // The tickets are given once the news is open.
    if (def.UnlimitedEventTickets.Get() && !Utils::HasUnlimitedEventTickets()) {
        // Orange belongs to the penguin event; any other type gets blue. A player whose tickets
        // are already unlimited sees neither.
        if (EventDefinitions::GetActiveEventType() == EventDefinitions::EventType::PenguinRescue)
            Popup->EndsWithIt(effects.PlayEventTicketEffect_Orange(parent, at));
        else
            Popup->EndsWithIt(effects.PlayEventTicketEffect_Blue(parent, at));
    }
    if (def.UnlimitedLivesHours > 0)
        Popup->EndsWithIt(effects.PlayUnlimitedLivesEffect(parent, at));

    // Only the plain Cosmetic category goes without this sound; a Bundle_Cosmetic has it.
    if (def.Category != Category::Cosmetic)
        Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
    Utils::gameUI->ShowConfettiBurstBehind(*Popup);
}

void PurchaseSuccessScreen::Hide(bool animate)
{
    // Forgotten first: the follow-up may close every dialog, this one included.
    if (const IAPDefinition* def = std::exchange(lastShownIAP, nullptr))
        FollowUp(*def);
    // Runs even when no product was remembered. If the follow-up has already called Hide, that
    // inner call found nullptr and only closed the popup, so nothing is followed up twice.
    Popup->Close(animate);
}

} // namespace Island
