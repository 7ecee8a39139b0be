// The count of news on the menu's shop button, and the dots on the panels that it stands for.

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

struct News {
    bool IsNew;
    /// Empty when the page has no panel for it, which still counts.
    Ref<Component> Panel;
    void (*MarkSeen)();
    Vec3 BadgeAt = kOnOffer;
};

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

void ShopScreen::RefreshAllShopBadges(bool showBadgesInTheShop)
{
    ClearAllShopBadges();
    const PlayerSave& save = *Utils::playerSave;
    const auto runs = [](ProductType offer, DateTime end) {
        return offer != ProductType::None && DateTime::UtcNow() < end;
    };
    const News allNews[] = {
        {DailyVideoPanel::HasNews(), VideoAdPanel, MarkVideoSeen, kOnVideo},
        {!save.SeenLatestLuxuryBoatRenewalOffer && IAPDefinitions::IsMaxLivesRenewalOfferAvailable(),
         MaxLivesOfferPanel, Set<&PlayerSave::SeenLatestLuxuryBoatRenewalOffer>},
        {!save.SeenCurrentOfferInShop && runs(save.CurrentOffer, save.CurrentOfferExpireDate) &&
             save.CurrentOffer != ProductType::Trader,
         FindOfferPanel(save.CurrentOffer), Set<&PlayerSave::SeenCurrentOfferInShop>},
        {!save.SeenEventOfferInShop && runs(save.EventOffer, save.EventOfferExpireDate),
         FindOfferPanel(save.EventOffer), Set<&PlayerSave::SeenEventOfferInShop>},
        {!save.SeenLatestUnlimitedLivesOffer && !Utils::HasUnlimitedLives(), UnlimitedLivesPanel,
         Set<&PlayerSave::SeenLatestUnlimitedLivesOffer>},
    };

    for (const News& news : allNews) {
        if (!showBadgesInTheShop || !news.IsNew || !news.Panel || !news.Panel->ActiveSelf())
            continue;
        NotificationBadges.push_back(Utils::objectManager->ShowShopNotificationBadge(news.Panel, news.BadgeAt));
        _unseenPanels.push_back({news.Panel->Owner(), news.MarkSeen});
    }
    const auto count = std::ranges::count_if(allNews, &News::IsNew);
    ShopButtonNotificationBadge->SetActive(count > 0);
    ShopButtonNotificationBadgeLabel->SetText(std::to_string(count));
}

void ShopScreen::ClearAllShopBadges()
{
    for (const Ref<Node>& badge : std::exchange(NotificationBadges, {})) {
        badge->SetActive(false);
        badge->SetParent(*Utils::objectManager->Parent_GeneralUI);
    }
    _unseenPanels.clear();
}

void ShopScreen::CheckForBadgeViews()
{
    const float seenLine = kSeenHeight + DeviceDisplay::SafeAreaYDistance_Bottom - Utils::Device->GameScreenHeight / 2;
    const float scrolled = ShopPageScroll->Owner().LocalPosition().y;
    std::erase_if(_unseenPanels, [&](const UnseenPanel& unseen) {
        const bool seen = scrolled + unseen.Panel->LocalPosition().y > seenLine;
        if (seen)
            unseen.MarkSeen();
        return seen;
    });
}

void ShopScreen::RefreshVideoAdPanel()
{
    VideoAdPanel->Refresh();
}

void ShopScreen::RewardDailyReward(bool adCompleted)
{
    if (adCompleted)
        VideoAdPanel->Reward();
}

} // namespace Island
