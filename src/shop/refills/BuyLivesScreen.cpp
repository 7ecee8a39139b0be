#include "shop/refills/BuyLivesScreen.h"

#include "engine/core/Time.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/util/TextUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "services/VideoAds.h"

namespace Island {
namespace {

/// A running boat needs no button, so its panel is shorter and stands closer to the pop-up.
struct BoatPanelPlaces {
    float PanelY;
    float PanelHeight;
    float BoatY;
};
constexpr BoatPanelPlaces kBoatOnOffer{-300, 180, 57};
constexpr BoatPanelPlaces kBoatOwned{-270, 120, 16};
constexpr float kLifeSparkleScale = 0.55f;
/// Long enough to be read, not so long that a player who means to watch again waits for the button.
constexpr double kEndedEarlySeconds = 3;

float VideoTimerFontSize()
{
    constexpr std::pair<std::string_view, float> kSmaller[] = {{"fr", 220}, {"ko", 195}, {"pt", 230}, {"ru", 230}};
    for (const auto& [code, size] : kSmaller) {
        if (code == Localisation::Current().Code)
            return size;
    }
    return 240;
}

bool LivesAreFull()
{
    return Utils::playerSave->Lives >= Utils::MAX_LIVES;
}

bool VideoIsAvailable()
{
    return Utils::videoAds && Utils::videoAds->IsRewardedVideoAvailable();
}

std::string Shouted(std::string_view term)
{
    return Culture::ToUpper(Localisation::Get(term));
}

} // namespace

void BuyLivesScreen::Setup()
{
    Utils::LifeCountChanged.Subscribe(this, &BuyLivesScreen::Utils_LifeCountChanged);
    Utils::TimerSecondsChanged.Subscribe(this, &BuyLivesScreen::Utils_TimerSecondsChanged);
}

bool BuyLivesScreen::IsActive() const
{
    return popupDialog->IsActive();
}

bool BuyLivesScreen::CanOpenBuyLivesScreen() const
{
    return !LivesAreFull() && !PauseLifeLabelUpdates;
}

void BuyLivesScreen::Show(bool show, bool showNoMoreLivesMessage, bool animate)
{
    if (!show) {
        // The free life's video opens a moment after it is asked for; the pop-up left in that moment takes it back.
        if (Utils::videoAds)
            Utils::videoAds->WithdrawPendingShow(VideoAds::VideoAdType::Extra_Life);
        popupDialog->Close(animate && IsActive());
        return;
    }
    Refresh();
    LifeScreenTitle->SetLocalisationTerm(showNoMoreLivesMessage ? "BuyLives/NoMoreLives" : "BuyLives/RefillLives");
    UpdateLuxuryBoatPanel();
    VideoAdTimerLabel->SetFontSize(VideoTimerFontSize());
    popupDialog->Open(animate);
}

void BuyLivesScreen::HideForShop()
{
    if (Utils::videoAds)
        Utils::videoAds->WithdrawPendingShow(VideoAds::VideoAdType::Extra_Life);
    // Its window has shrunk away under the dialog that sent the player to the shop: it stays gone, and its dim fades
    // on a curve of its own, rather than with a window that is no longer there.
    const Vec3 smallest = popupDialog->minimumScale;
    if (popupDialog->Window->LocalScale().x == 0)
        popupDialog->minimumScale = Vec3(0, 0, 1);
    popupDialog->CloseFadingBackdrop(IsActive());
    popupDialog->minimumScale = smallest;
}

void BuyLivesScreen::UpdateLuxuryBoatPanel()
{
    const bool owned = Utils::HasLuxuryRescueBoat();
    const BoatPanelPlaces& places = owned ? kBoatOwned : kBoatOnOffer;
    Utils::SetLocalY(MaxLivesPanel, places.PanelY);
    const auto panel = MaxLivesPanel->Get<SlicedSprite>();
    panel->SetSize({panel->LocalBounds().Size().x, places.PanelHeight});
    Utils::SetLocalY(LuxuryRescueBoatSprite, places.BoatY);
    MaxLivesOfferButton->SetActive(!owned);
    MaxLivesPitchLabel->SetActive(!owned);
    MaxLivesActivatedLabel->SetActive(owned);
    MaxLivesTimerPill->SetActive(owned);
    MaxLivesTimeRemainingLabel->SetActive(owned);
    if (owned)
        MaxLivesTimeRemainingLabel->SetupTimer(Utils::playerSave->LuxuryBoatExpiryDate);
}

void BuyLivesScreen::Refresh()
{
    videoAdReady = VideoIsAvailable();
    PauseLifeLabelUpdates = false;
    UpdateLifeCounters();
    UpdateLifeTimers();
    UpdateVideoAdButton();
}

void BuyLivesScreen::Utils_LifeCountChanged()
{
    UpdateLifeCounters();
    UpdateLifeTimers();
}

void BuyLivesScreen::Utils_TimerSecondsChanged()
{
    UpdateLifeTimers();
    if (videoAdReady == VideoIsAvailable())
        return;
    videoAdReady = !videoAdReady;
    UpdateVideoAdButton();
}

void BuyLivesScreen::SetLifeCounters(int lives)
{
    if (lives > showingLifeTotal && LifeCountSprite->Owner().ActiveInHierarchy()) {
        // Small enough to stay on the top bar's heart, clear of the running event's bar under it.
        // It shines with the heart that lands on the lives.
        Node& burst = Utils::objectManager->ShowTextSparkleBurst(LifeCountSprite, kLifeSparkleScale, true, true);
        ui::MayLandOn(burst, *LifeCountSprite->Owner().Parent());
        AnimationUtils::UpBounce(LifeCountSprite);
    }
    showingLifeTotal = lives;

    const bool unlimited = Utils::HasUnlimitedLives();
    InfinitySymbolLabel1->SetActive(unlimited);
    LifeCountLabel1->SetActive(!unlimited);
    LifeCountLabel1->SetText(
        fmt::format("{}<size=-20>/</size>{}", Culture::Grouped(lives), Culture::Grouped(Utils::MAX_LIVES)));
    LifeCountLabel2->SetText(fmt::format("{}/{}", Culture::Grouped(lives), Culture::Grouped(Utils::MAX_LIVES)));
    // A full count has nothing to refill: the button greys with it, and still says why when pressed.
    RefillLivesButton->Get<ui::ButtonView>()->SetOn(lives < Utils::MAX_LIVES);
}

void BuyLivesScreen::UpdateLifeCounters()
{
    if (!PauseLifeLabelUpdates)
        SetLifeCounters(Utils::playerSave->Lives);
    BuyLivesPlusIcon->SetActive(CanOpenBuyLivesScreen());
    // Hearts that are still flying into its count close it once they have landed.
    if (LivesAreFull() && IsActive() && !popupDialog->IsClosing() && !PauseLifeLabelUpdates)
        Show(false, false, true);
}

void BuyLivesScreen::UpdateLifeTimers()
{
    if (!PauseLifeLabelUpdates || !LifeTimerLabel1->GetText().empty()) {
        const bool unlimited = Utils::HasUnlimitedLives();
        if (!unlimited && InfinitySymbolLabel1->ActiveSelf())
            UpdateLifeCounters();
        const std::string time = Utils::GetTimerStringUsingColon(unlimited ? Utils::SecondsUntilUnlimitedLivesRunsOut()
                                                                           : Utils::SecondsUntilNextLife());
        // Hearts still on their way leave the counter short of what the lives are: the timer keeps its last words
        // rather than say "Full" beside a count that is not, and the landing of the last heart, which refreshes
        // both, turns them together.
        if (!PauseLifeLabelUpdates || !time.empty()) {
            LifeTimerLabel1->SetText(time);
            // The pop-up's pill, under "Next life in", says that none is coming rather than stand empty.
            LifeTimerLabel2->SetText(time.empty() ? Localisation::Get("BuyLives/Full") : time);
            FullLabel->SetActive(time.empty());
        }
    }
    if (VideoAdTimerParent->ActiveSelf())
        UpdateVideoAdButton();
}

void BuyLivesScreen::TellVideoEndedEarly()
{
    endedEarlySaidUntil = Time::RealNow() + kEndedEarlySeconds;
    UpdateVideoAdButton();
}

void BuyLivesScreen::UpdateVideoAdButton()
{
    const int wait = Utils::SecondsUntilNextVideoLife();
    const bool unavailable = LivesAreFull() || (!videoAdReady && wait <= 0);
    const bool endedEarly = !LivesAreFull() && Time::RealNow() < endedEarlySaidUntil;
    const bool ready = !unavailable && !endedEarly && wait <= 0;
    VideoAdButton->SetActive(ready);
    VideoAdTimerParent->SetActive(!ready);
    if (endedEarly)
        VideoAdTimerLabel->SetText(Localisation::Get("BuyLives/VideoEndedEarly"));
    else if (unavailable)
        VideoAdTimerLabel->SetText(Shouted("BuyLives/Unavailable"));
    else if (!ready)
        VideoAdTimerLabel->SetText(
            Localisation::Format(Shouted("BuyLives/Wait"), Utils::GetTimerStringWithFormattedLetters(wait)));
}

} // namespace Island
