// The buttons of the products, and the testers' keys. The hub handles the buttons that lead somewhere else.

#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "foundation/Switches.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/PageScroll.h"
#include "progress/PlayerSave.h"
#include "shop/IAPDefinitions.h"
#include "shop/IAPManager.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/TraderOfferScreen.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/IAPOfferDetailsScreen.h"
#include "shop/page/ProductTiles.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

// Finds the product through the widget around the button, so one function serves any widget type
// with a def. A widget without a product does nothing.
template <class Widget>
void Buy(ShopScreen&, Node& button)
{
    if (const IAPDefinition* def = button.GetInParents<Widget>()->def)
        IAPManager::Buy(*def);
}

/// The details forget their product as they begin to close.
void BuyFromDetails(ShopScreen&, Node& button)
{
    // The product is looked up by its ID at the moment of the press. An empty ID, or one without a
    // definition, buys nothing.
    const std::string& id = button.GetInParents<IAPBuyButtonWithTimer>()->ProductID;
    if (const IAPDefinition* def = id.empty() ? nullptr : IAPDefinitions::GetIAPDefinitionByProductID(id))
        IAPManager::Buy(*def);
}

template <class Widget>
void ShowDetails(ShopScreen& shop, Node& button)
{
    shop.ShowOfferDetailsScreen(*button.GetInParents<Widget>()->def);
}

void WatchDailyVideo(ShopScreen& shop, Node&)
{
    shop.RefreshAllShopBadges(true);
    shop.VideoAdPanel->Watch();
}

// Name must match the button's node name exactly. Clicks asks for the click sound, and is off
// unless an entry says otherwise.
struct Action {
    std::string_view Name;
    void (*Run)(ShopScreen& shop, Node& button);
    bool Clicks = false;
};

constexpr Action kActions[] = {
    {"IAPBundleButton", Buy<IAPBundleButton>},
    {"IAPDiamondsButton", Buy<IAPDiamondButton>},
    {"IAPOfferButton", Buy<IAPOfferPanel>},
    {"OfferDetails_BuyButton", BuyFromDetails},
    {"IAPBundleDetailsButton", ShowDetails<IAPBundleButton>},
    {"IAPDetailsButton", ShowDetails<IAPOfferPanel>, true},
    {"OfferDetails_CloseButton", [](ShopScreen& shop, Node&) { shop.HideOfferDetailsScreen(true); }, true},
    {"TraderOffer_CloseButton", [](ShopScreen& shop, Node&) { shop.HideTraderOfferScreen(true); }, true},
    {"Trader_CollectButton", [](ShopScreen& shop, Node&) { shop.TraderOfferScreen->HandleDiamondsCollected(); }},
    {"Trader_NextDeliveryButton", [](ShopScreen& shop, Node&) { shop.TraderOfferScreen->HandleNextDeliveryButton(); }},
    {"Shop_DailyRewardVideoButton", WatchDailyVideo},
};

// Moves both of the trader's dates back as if that much time had gone by, so the span between them
// stays the same unless the floor is reached. Ticks stop at zero: 100 less 36 leaves 64, and 100
// less 150 leaves 0.
void AgeTrader(TimeSpan by)
{
    for (ObscuredLong* ticks : {&Utils::IAP_TraderEndDate, &Utils::IAP_TraderLastCollectionDate})
        *ticks = std::max<std::int64_t>(ticks->Get() - by.Ticks(), 0);
}

// Each key changes the save and nothing on screen. G zeroes both trader dates, which makes
// IsTraderBundleAvailable true, since zero lies before the present.
constexpr std::pair<Key, void (*)(PlayerSave&)> kTestKeys[] = {
    {Key::G, [](PlayerSave&) { Utils::IAP_TraderEndDate = Utils::IAP_TraderLastCollectionDate = 0; }},
    {Key::T, [](PlayerSave&) { AgeTrader(TimeSpan::FromDays(1)); }},
    {Key::H, [](PlayerSave&) { AgeTrader(TimeSpan::FromHours(1)); }},
    {Key::J, [](PlayerSave& save) { save.SpecialOffer_EndDate = DateTime::UtcNow().AddDays(1); }},
    {Key::O, [](PlayerSave& save) { save.SpecialOffer_EndDate = save.SpecialOffer_EndDate.AddHours(-1); }},
    {Key::V, [](PlayerSave& save) { save.NextDailyRewardVideoAd = DateTime::UtcNow().AddSeconds(10); }},
};

} // namespace

// Reaches just the buttons that exist under the parent now. Panels built later need a call of
// their own, which SetPanel makes.
void ShopScreen::WireButtons(Node& parent)
{
    for (const Ref<Button>& button : parent.GetAllInChildren<Button>())
        button->Clicked.Subscribe(this, &ShopScreen::ShopScreen_ButtonPressedEvent);
}

void ShopScreen::ShopScreen_ButtonPressedEvent(Button& source)
{
    const auto action = std::ranges::find(kActions, std::string_view(source.Name()), &Action::Name);
    // Not an error: a button that leads somewhere else has no entry here.
    if (action == std::end(kActions))
        return;
    if (action->Clicks)
        Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    // The handlers get the button's node because they search upwards from it for their widget.
    action->Run(*this, source.Owner());
}

void ShopScreen::Update()
{
    if (ShopPageScroll->IsScrolling())
        CheckForBadgeViews();
    // The shop stays active while a sheet is up and its page is off, so the page has to be asked.
    if (Page->ActiveSelf())
        ClipBlocksAtNext();
    for (const auto& [key, change] : kTestKeys) {
        // Test mode is asked first, so outside it the keys are not even read.
        if (Utils::TestMode && Input::KeyPressed(key))
            change(*Utils::playerSave);
    }
}

} // namespace Island
