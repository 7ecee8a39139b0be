// The count of news on the menu's shop button, and the dots on the panels that it stands for.

#include "engine/text/Culture.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Offers.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

constexpr Vec3 kOnOffer{238, -6, -0.1f};
constexpr Vec3 kOnVideo{238, -26, -0.1f};
/// A panel has been seen once its top is this far above the foot of the safe area.
constexpr float kSeenHeight = 200;

// One possible reason to call the player into the shop. IsNew alone decides whether it counts;
// Panel and Tracked matter just for the dot.
struct News {
    bool IsNew;
    /// Empty when the page has no panel for it, which still counts.
    Ref<Component> Panel;
    /// Where the shop keeps the panel until the player has scrolled to it.
    Ref<Node> ShopScreen::*Tracked;
    Vec3 BadgeAt = kOnOffer;
};

// Turns a PlayerSave flag into a plain function, so that CheckForBadgeViews can pass it where a
// bare function pointer is wanted.
template <auto flag>
void Set()
{
    (*Utils::playerSave).*flag = true;
}

void MarkVideoSeen()
{
    Utils::playerSave->DailyRewardBadgeSeenDate = DateTime::UtcNow();
    Utils::playerSave->WatchedLastDailyReward = false;
}

} // namespace

// Counts the news whether or not its panels are on show, so the button can read 3 while just two
// panels carry dots. Calling it again is harmless, as the old dots are taken back first.
void ShopScreen::RefreshAllShopBadges(bool showBadgesInTheShop)
{
    ClearAllShopBadges();
    // With a screen 1400 high and 40 of it lost at the foot, this gives -(700 - 40 - 200) = -460,
    // the height that a panel's top must pass to count as seen.
    if (showBadgesInTheShop)
        checkBadge_MinimumY =
            -(Utils::Device->GameScreenHeight * 0.5f - DeviceDisplay::SafeAreaYDistance_Bottom - kSeenHeight);

    const PlayerSave& save = *Utils::playerSave;
    const auto runs = [](ProductType offer, DateTime end) {
        return offer != ProductType::None && DateTime::UtcNow() < end;
    };
    const News allNews[] = {
        {DailyVideoPanel::HasNews(), VideoAdPanel, &ShopScreen::checkBadge_VideoAd, kOnVideo},
        {!save.SeenLatestLuxuryBoatRenewalOffer && IAPDefinitions::ShouldMaxLivesRenewalBeAvailable(),
         MaxLivesOfferPanel, &ShopScreen::checkBadge_MaxLives},
        {!save.SeenCurrentOfferInShop && runs(save.CurrentOffer, save.CurrentOfferExpireDate) &&
             save.CurrentOffer != ProductType::Trader,
         FindOfferPanel(save.CurrentOffer), &ShopScreen::checkBadge_StandardOffer},
        {!save.SeenEventOfferInShop && save.EventOffer != ProductType::None && IAPDefinitions::IsEventOfferRunning(),
         FindOfferPanel(save.EventOffer), &ShopScreen::checkBadge_EventOffer},
        {!save.SeenLatestUnlimitedLivesOffer && !Utils::HasUnlimitedLives(), UnlimitedLivesPanel,
         &ShopScreen::checkBadge_UnlimitedLives},
    };

    for (const News& news : allNews) {
        // A panel that is hidden, as in a level, cannot be seen.
        if (!showBadgesInTheShop || !news.IsNew || !news.Panel || !news.Panel->ActiveSelf())
            continue;
        NotificationBadges.push_back(Utils::objectManager->ShowShopNotificationBadge(news.Panel, news.BadgeAt));
        // Tracked from here on, so a panel that got no dot can't be marked as seen by
        // CheckForBadgeViews.
        this->*news.Tracked = news.Panel->Owner();
    }
    const auto count = std::ranges::count_if(allNews, &News::IsNew);
    ShopButtonNotificationBadge->SetActive(count > 0);
    ShopButtonNotificationBadgeLabel->SetText(Culture::Grouped(count));
}

// Parks the dots under the general UI, away from the panels they sat on, and forgets the tracked
// panels, which may be about to be destroyed.
void ShopScreen::ClearAllShopBadges()
{
    for (const Ref<Node>& badge : std::exchange(NotificationBadges, {})) {
        badge->SetActive(false);
        badge->SetParent(*Utils::objectManager->Parent_GeneralUI);
    }
    for (Ref<Node>* tracked : {&checkBadge_MaxLives, &checkBadge_StandardOffer, &checkBadge_EventOffer,
                               &checkBadge_VideoAd, &checkBadge_UnlimitedLives})
        *tracked = {};
}

// Marks news as seen in the save but leaves the dots and the count as they are; they change at the
// next RefreshAllShopBadges.
void ShopScreen::CheckForBadgeViews()
{
    const float scrolled = ShopPageScroll->Owner().LocalPosition().y;
    const auto check = [&](Ref<Node>& panel, void (*markSeen)()) {
        // Both heights grow upwards. With a limit of -460, a panel at -900 is still unseen at a
        // scroll of 440 and seen at 441.
        if (panel && scrolled + panel->LocalPosition().y > checkBadge_MinimumY) {
            // Emptied so that the flag is written once, not on each frame of further scrolling.
            panel = {};
            markSeen();
        }
    };
    check(checkBadge_MaxLives, Set<&PlayerSave::SeenLatestLuxuryBoatRenewalOffer>);
    check(checkBadge_UnlimitedLives, Set<&PlayerSave::SeenLatestUnlimitedLivesOffer>);
    check(checkBadge_VideoAd, MarkVideoSeen);
    check(checkBadge_StandardOffer, Set<&PlayerSave::SeenCurrentOfferInShop>);
    check(checkBadge_EventOffer, Set<&PlayerSave::SeenEventOfferInShop>);
}

void ShopScreen::RefreshVideoAdPanel()
{
    VideoAdPanel->Refresh();
}

void ShopScreen::RewardDailyReward(bool adCompleted)
{
    VideoAdPanel->Reward(adCompleted);
}

} // namespace Island
