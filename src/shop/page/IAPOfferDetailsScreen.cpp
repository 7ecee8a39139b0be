/*
 * Fills, sizes and opens the pop-up that shows what one product holds and sells it.
 * BuildOfferDetailsScreen makes the nodes once, around a panel of no height. Show then loads a
 * definition, fits the panel to its list and opens the pop-up, and Hide forgets the product and
 * closes it. The title, close button, list and buy button all hang from Head, so a new height
 * means moving that one node and then the buy button under the list.
 */
#include "shop/page/IAPOfferDetailsScreen.h"

#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "shop/IAPManager.h"
#include "shop/offers/IAPOfferList.h"
#include "shop/offers/Offers.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;

constexpr float kWidth = 480;
constexpr float kAboveList = 52;
constexpr float kButtonRoom = 120;
constexpr float kTimerRoom = 48;
constexpr float kListToButton = 52;

/// What is always on sale has no countdown.
bool HasTimer(Product type)
{
    return type != Product::LuxuryRescueBoat && type != Product::UnlimitedLives2Hours &&
           !IAPDefinitions::IsIAPABasicBundle(type);
}

} // namespace

void IAPBuyButtonWithTimer::Setup(std::string productID, std::string localisedPrice, DateTime offerEndTime,
                                  bool showTimer)
{
    ProductID = std::move(productID);
    PriceLabel->SetTextAndStripMissingCharacters(std::move(localisedPrice));
    Timer->SetActive(showTimer);
    // This runs even when the clock is hidden; Show then passes DateTime::MinValue as the end.
    TimeRemainingLabel->SetupTimer(offerEndTime, {.ForceShowSeconds = true});
}

bool IAPOfferDetailsScreen::IsActive() const
{
    return Popup->IsActive();
}

void IAPOfferDetailsScreen::Show(const IAPDefinition& def)
{
    // Only the address is kept, so the definition must outlive the time the screen is open.
    CurrentIAP = &def;
    const bool timer = HasTimer(def.ProductType);
    TitleLabel->SetLocalisationTerm(def.FullNameLocalisationKey);
    // The list has to be filled before its height is read below.
    OfferList->Show(def);
    OfferDetails_BuyButton->Setup(
        def.ProductID, IAPManager::GetLocalisedPriceString(def),
        timer ? IAPDefinitions::GetOfferExpiryDateTime(def.ProductType) : DateTime::MinValue(), timer);

    // With a list 200 high and a timer, listEnd is 252 and the height 252 + 120 + 48 = 420, so the
    // head goes to 210 and the button to -304 under it. Without a timer the height is 372 and the
    // button stays at -304.
    const float listEnd = kAboveList + OfferList->GetListHeight();
    const float height = listEnd + kButtonRoom + (timer ? kTimerRoom : 0);
    BackgroundPanel->SetSize({kWidth, height});
    Utils::SetLocalY(Head, height / 2);
    Utils::SetLocalY(OfferDetails_BuyButton, -listEnd - kListToButton);
    SetActive(true);
    Popup->Open(true);
}

void IAPOfferDetailsScreen::Hide(bool animate)
{
    // The product is forgotten even if the pop-up is already closed, as when the shop hides this
    // screen each time it opens.
    CurrentIAP = nullptr;
    OfferDetails_BuyButton->ProductID.clear();
    if (IsActive())
        Popup->Close(animate);
}

Ref<IAPOfferDetailsScreen> BuildOfferDetailsScreen(Node& parent)
{
    // Built with no height, so that the title and the close button land on the head's origin.
    auto [root, dialog, window] = ui::Popup(parent, "OfferDetails", {kWidth, 0});
    const auto screen = root.Add<IAPOfferDetailsScreen>();
    screen->Popup = dialog;
    screen->BackgroundPanel = window.Get<SlicedSprite>();
    Node& head = ui::Group(window, "Head");
    screen->Head = head;
    screen->TitleLabel = ui::Title(window);
    // The label's parent is moved rather than the label alone, so that what the title stands on
    // goes with it.
    screen->TitleLabel->Owner().Parent()->SetParent(head);
    ui::CloseButton(window, "OfferDetails_CloseButton")->Owner().SetParent(head);
    screen->OfferList = BuildOfferList(head, {0, -kAboveList - IAPOfferList::DetailRowYHeight / 2});

    const auto buy = ui::Group(head, "Buy").Add<IAPBuyButtonWithTimer>();
    buy->PriceLabel = ui::GreenButton(buy, "OfferDetails_BuyButton", {0, 0}, "", ui::kWideButton)->Text;
    const auto timer = ui::Counter(buy, {8, -68}, "icon_stopwatch", 220);
    buy->Timer = timer.Background->Owner();
    buy->TimeRemainingLabel = AddCountdown(timer.Text);
    screen->OfferDetails_BuyButton = buy;
    return screen;
}

} // namespace Island
