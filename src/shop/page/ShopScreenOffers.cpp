// The offer panels: which exist, how they stack on the page, and their trips to the trader's sheet.

#include "engine/scene/Scene.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Labels.h"
#include "foundation/widgets/PageScroll.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "progress/Lives.h"
#include "progress/purchases/Purchases.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Offers.h"
#include "shop/offers/TraderOfferScreen.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;

// Counted once for each panel, on top of its height.
constexpr float kGap = 12;
constexpr float kTopLimit = 712;
// The stack's height comes off this. One panel 200 high takes 212 with its gap and leaves 480.
constexpr float kTopLimitWithOffers = 692;
/// The large mayors' bundle wants a little more room below it.
constexpr float kBelowLargeMayorsBundle = 24;
/// Where the ordinary luxury boat goes first, before the blocks are placed.
constexpr float maxLivesPanelY_Normal = -1676;
// Has to last until the sheet has finished closing, as the whole shop is switched off after it.
constexpr float kSheetClosingSeconds = 0.41f;
/// The page closes up over an offer that has ended in half a second.
constexpr float kOffersGoneSpeed = 2;

// An empty slot sells nothing, so callers needn't check it first.
bool Sells(const Ref<IAPOfferPanel>& panel, Product type)
{
    return panel && panel->def->ProductType == type;
}

} // namespace

bool ShopScreen::IsTraderOfferActive() const
{
    return TraderOfferScreen->IsActive();
}

bool ShopScreen::IsTraderOfferClosing() const
{
    return TraderOfferScreen->IsClosing();
}

// Answers from the panel that has been built, not from what is on sale, so it is false until
// SetupMaxLivesOffer has run. One slot holds either the regular boat or the renewal, so this and
// the next can't both be true.
bool ShopScreen::IsRegularMaxLivesOfferAvailable() const
{
    return Sells(MaxLivesOfferPanel, Product::LuxuryRescueBoat);
}

bool ShopScreen::IsRenewalMaxLivesOfferAvailable() const
{
    return Sells(MaxLivesOfferPanel, Product::LuxuryRescueBoatRenewal);
}

// Looks through the stacked offers alone; the lives offers have slots of their own. The result is
// empty when there is no match, which the badges accept.
Ref<IAPOfferPanel> ShopScreen::FindOfferPanel(Product type) const
{
    const auto found = std::ranges::find_if(OfferPanels, [type](const auto& panel) { return Sells(panel, type); });
    return found == OfferPanels.end() ? Ref<IAPOfferPanel>() : *found;
}

// True once the trader's last period is over, and also for an end date of zero.
bool ShopScreen::IsTraderBundleAvailable()
{
    return Utils::IAP_TraderEndDate.Get() < DateTime::UtcNow().Ticks();
}

// Hidden panels count too, since HideOfferPanels leaves them in their slots.
bool ShopScreen::OfferPanelsExist() const
{
    return std::ranges::any_of(OfferPanels, [](const auto& panel) { return static_cast<bool>(panel); });
}

void ShopScreen::DestroyAllOfferPanels()
{
    for (Ref<IAPOfferPanel>& slot : OfferPanels)
        RemovePanel(slot);
    RemovePanel(MaxLivesOfferPanel);
}

// Clearing the badges also drops the tracked nodes, so that CheckForBadgeViews won't reach for a
// destroyed panel. The other panels lose their dots as well, until RefreshAllShopBadges puts them
// back.
void ShopScreen::RemovePanel(Ref<IAPOfferPanel>& slot)
{
    if (!slot)
        return;
    ClearAllShopBadges(); // They belong to a pool, and must not go down with the panel.
    slot->Owner().Destroy();
    slot = {};
}

// Brings a slot in line with an offer: the same offer keeps its panel, another replaces it, and
// null empties the slot. Offers are compared by address, so the same offer must come from the same
// definition object.
void ShopScreen::SetPanel(Ref<IAPOfferPanel>& slot, const IAPDefinition* offer)
{
    if (slot && slot->def != offer)
        RemovePanel(slot);
    if (!slot && offer) {
        Utils::Log(fmt::format("Setting up IAP offer panel: {}", offer->ProductType));
        slot = Scene::Build([&] { return BuildOfferPanel(ShopPageScroll->Owner(), offer->ProductType); });
        if (slot)
            WireButtons(slot->Owner());
        if (slot && slot->TimerLabel)
            slot->TimerLabel->TimerRanOut.Subscribe(this, [this] { StartRoutine(FollowTheOffersEnd()); });
    }
    // Needed for a panel that was kept, as HideOfferPanels may have switched it off.
    if (slot)
        slot->SetActive(true);
}

void ShopScreen::CreateOfferPanel(std::size_t index, const IAPDefinition* offer)
{
    if (index < OfferPanels.size())
        SetPanel(OfferPanels[index], offer);
}

// Runs when a panel's countdown ends. It brings the sheet or the page up to date, whichever is
// showing, and does nothing if neither is.
Routine ShopScreen::FollowTheOffersEnd()
{
    co_await Seconds(0); // Not from inside the panel's own countdown.
    // Open details say that their offer has ended; the page catches up once they close.
    while (IsOfferDetailsActive())
        co_await Seconds(0);
    // When two offers end together, the first routine to get here updates both, and the second
    // finds nothing left to do.
    if (LaunchedMidGame || !AreOtherOffersDue())
        co_return;
    if (IsTraderOfferActive()) {
        // The sheet rises again with what is still for sale, or goes when nothing is.
        const bool anyLeft = !IAPDefinitions::GetCurrentOffers().empty() || Utils::IsTraderPurchased() ||
                             IAPDefinitions::IsMaxLivesRenewalOfferAvailable();
        if (anyLeft)
            ShowTraderOfferScreen(false);
        else
            HideTraderOfferScreen(true);
        co_return;
    }
    if (!Page->ActiveSelf())
        co_return;
    // Panels come first, because the titles, the places and the badges all depend on which panels
    // exist. The blocks follow once the stack is settled.
    SetupCurrentOffers();
    SetupMaxLivesOffer();
    MatchOfferTitles(/*withLivesOffers=*/true);
    MoveOfferPanelToShop();
    RefreshAllShopBadges(true);
    MoveBlocks(/*animate=*/false);
    // A page that is still moving is left alone rather than pulled from under the player's finger.
    if (!ShopPageScroll->IsScrolling())
        ShopPageScroll->ReturnIntoRange(kOffersGoneSpeed);
}

// Compares slot by slot, so a change of order counts as well. With panels for A and B and only B
// still on sale, the first slot already differs. Slots past the last offer are expected to be
// empty.
bool ShopScreen::AreOtherOffersDue() const
{
    const auto offers = IAPDefinitions::GetCurrentOffers();
    const auto shows = [](const Ref<IAPOfferPanel>& panel) { return panel ? panel->def : nullptr; };
    for (std::size_t i = 0; i < OfferPanels.size(); ++i) {
        if (shows(OfferPanels[i]) != (i < offers.size() ? offers[i] : nullptr))
            return true;
    }
    // Must ask with the same argument as SetupMaxLivesOffer; otherwise the two could disagree for
    // good.
    return shows(MaxLivesOfferPanel) != IAPDefinitions::GetCurrentMaxLivesOffer(/*allowDefault=*/true);
}

// Fills the slots and works out how far the page may scroll to show them. Panels 200 and 150 high
// take 212 + 162 = 374 and leave a limit of 692 - 374 = 318.
void ShopScreen::SetupCurrentOffers()
{
    const auto offers = IAPDefinitions::GetCurrentOffers();
    float stacked = 0;
    for (std::size_t i = 0; i < OfferPanels.size(); ++i) {
        CreateOfferPanel(i, i < offers.size() ? offers[i] : nullptr);
        if (const Ref<IAPOfferPanel>& panel = OfferPanels[i]) {
            stacked += panel->PanelHeight + kGap;
            if (Sells(panel, Product::LargeMayorsBundle))
                stacked += kBelowLargeMayorsBundle;
        }
    }
    const float limit = stacked > 0 ? kTopLimitWithOffers - stacked : kTopLimit;
    ShopPageScroll->MinYPosition = Utils::Device->ExtraDisplayHeight + limit - DeviceDisplay::SafeAreaYDistance_Top;
}

// Starts afresh each time and takes in just the panels that are switched on, so call it after they
// have been set up.
void ShopScreen::MatchOfferTitles(bool withLivesOffers)
{
    OfferTitles->Clear();
    const auto add = [this](const Ref<IAPOfferPanel>& panel) {
        if (panel && panel->ActiveSelf())
            OfferTitles->Add(panel->TitleLabel);
    };
    std::ranges::for_each(OfferPanels, add);
    if (withLivesOffers) {
        add(MaxLivesOfferPanel);
        add(UnlimitedLivesPanel);
    }
}

void ShopScreen::SetupMaxLivesOffer()
{
    SetPanel(MaxLivesOfferPanel, IAPDefinitions::GetCurrentMaxLivesOffer(/*allowDefault=*/true));
}

// While unlimited lives are running, null takes the panel away.
void ShopScreen::SetupUnlimitedLivesOffer()
{
    SetPanel(UnlimitedLivesPanel,
             Utils::HasUnlimitedLives() ? nullptr : IAPDefinitions::GetIAPDefinition(Product::UnlimitedLives2Hours));
}

// The panels stay in their slots, so SetPanel can show them again without building them anew.
void ShopScreen::HideOfferPanels()
{
    for (const Ref<IAPOfferPanel>& panel : OfferPanels) {
        if (panel)
            panel->SetActive(false);
    }
    if (MaxLivesOfferPanel)
        MaxLivesOfferPanel->SetActive(false);
}

// Undoes what a sheet may have done to the panels: parent, scale and place are all set again.
void ShopScreen::MoveOfferPanelToShop()
{
    float stacked = 0;
    const auto takeBack = [&](const Ref<IAPOfferPanel>& panel, bool onStack) {
        if (!panel)
            return;
        if (onStack)
            stacked += panel->PanelHeight + kGap;
        Node& node = panel->Owner();
        node.SetParent(ShopPageScroll->Owner());
        node.SetLocalScale(1);
        node.SetLocalPosition({0, onStack ? kOfferStackBase + stacked : maxLivesPanelY_Normal, 0});
    };
    // Goes from the last slot to the first, so the first ends on top. With heights of 200 and 150,
    // the second panel lands 162 above the base and the first 374 above it. A renewal goes higher
    // still.
    for (auto slot = OfferPanels.rbegin(); slot != OfferPanels.rend(); ++slot)
        takeBack(*slot, true);
    // The ordinary boat has its place among the blocks.
    takeBack(MaxLivesOfferPanel, IsRenewalMaxLivesOfferAvailable());

    const float limit = stacked > 0 && !LaunchedMidGame ? kTopLimitWithOffers - stacked : kTopLimit;
    ShopPageScroll->MinYPosition = Utils::Device->ExtraDisplayHeight + limit - DeviceDisplay::SafeAreaYDistance_Top;
}

void ShopScreen::ShowTraderOfferScreen(bool forceDiamondsReady)
{
    // The panels that the sheet leaves out follow what is on sale as well, so that none stays behind counting down an
    // offer that has ended.
    SetupCurrentOffers();
    SetupMaxLivesOffer();
    HideOfferPanels();
    // A renewal that is the latest offer gets the sheet to itself, and the other panels stay
    // hidden.
    if (IAPDefinitions::IsMaxLivesRenewalOfferAvailable() &&
        IAPDefinitions::IsMaxLivesRenewalOfferTheMostRecentOffer()) {
        SetupMaxLivesOffer();
        EnterSheetMode();
        TraderOfferScreen->ShowAsSpecialOffer({&MaxLivesOfferPanel, 1}, forceDiamondsReady, true);
        return;
    }
    // Not a repeat for nothing: the panels were hidden above, and this switches on those that the
    // sheet will show.
    SetupCurrentOffers();
    const auto isEmpty = [](const Ref<IAPOfferPanel>& slot) { return !slot; };
    // With no trader and no offers there is nothing to show, so the shop stays as it was instead
    // of opening an empty sheet.
    if (!Utils::IsTraderPurchased() && std::ranges::all_of(OfferPanels, isEmpty))
        return;
    EnterSheetMode();
    TraderOfferScreen->ShowAsTraderOffer(OfferPanels, forceDiamondsReady);
}

void ShopScreen::ShowMaxLivesSpecialOfferScreen()
{
    HideOfferPanels();
    SetupMaxLivesOffer();
    if (!MaxLivesOfferPanel)
        return;
    EnterSheetMode();
    TraderOfferScreen->ShowAsSpecialOffer({&MaxLivesOfferPanel, 1}, false, false);
}

Routine ShopScreen::ShowTraderOfferScreenWithDelay(float delay)
{
    co_await Seconds(delay);
    ShowTraderOfferScreen(false);
}

Routine ShopScreen::ShowMaxLivesSpecialOfferScreenWithDelay(float delay)
{
    co_await Seconds(delay);
    ShowMaxLivesSpecialOfferScreen();
}

// Makes the shop ready for a sheet without its page. HideTraderOfferScreen unlocks the scroll
// again.
void ShopScreen::EnterSheetMode()
{
    // Comes first, to stop a SwitchOffAfterSheet still waiting from an earlier sheet, which would
    // switch the shop off under the new one.
    StopAllRoutines();
    SetActive(true);
    LaunchedMidGame = false;
    MatchOfferTitles(/*withLivesOffers=*/false);
    RefreshPrices();
    ShopPageScroll->SetLocked(true);
    Page->SetActive(false);
}

void ShopScreen::HideTraderOfferScreen(bool animate)
{
    TraderOfferScreen->Hide(animate);
    ShopPageScroll->SetLocked(false);
    // The shop must stay active while the sheet closes, so an animated exit leaves the switching
    // off to a routine.
    if (animate)
        StartRoutine(SwitchOffAfterSheet());
    else
        SetActive(false);
}

Routine ShopScreen::SwitchOffAfterSheet()
{
    co_await Seconds(kSheetClosingSeconds);
    TraderOfferScreen->Hide(false);
    SetActive(false);
}

} // namespace Island
