#include "foundation/Utils.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "shell/bars/Bars.h"
#include "shop/refills/BuyLivesAnimation.h"
#include "shop/refills/BuyLivesScreen.h"

namespace Island {
namespace {

constexpr Vec2 kOfferButton{372, 84};
constexpr float kPanelWidth = 440;
/// What the offers keep from the panel's edges.
constexpr float kPanelMargin = 12;

void TakeOverCounter(BuyLivesScreen& screen, const Bars& bars)
{
    screen.BuyLivesButton = bars.Lives.Button;
    screen.LifeCountSprite = bars.Lives.Icon;
    screen.LifeCountLabel1 = bars.Lives.Label;
    screen.LifeCountLabel1->SetFontSize(180);
    screen.LifeCountLabel1->SetWidth(46);
    screen.LifeTimerLabel1 = bars.LifeTimerLabel;
    screen.FullLabel = ui::Label(bars.LifeTimerLabel, {0, 0}, ui::kOutlined.Size(220).Width(80), Term("BuyLives/Full"));
    screen.BuyLivesPlusIcon = bars.Lives.Plus;
    screen.InfinitySymbolLabel1 = ui::Picture(bars.Lives.Button, {-56, 2}, "icon_infinity", 34)->Owner();
    screen.InfinitySymbolLabel1->SetActive(false);
}

void BuildStock(BuyLivesScreen& screen, Node& window)
{
    const auto well = ui::Inset(window, {0, 162}, {392, 180});
    ui::Rays(well, {-95, 0}, 176);
    const auto heart = ui::Picture(well, {-95, 0}, "icon_heart_lg", 132);
    screen.LifeCountLabel2 = ui::Label(heart, {0, 6}, ui::kOutlined.Size(400).Width(96));
    screen.StockHeart = heart->Owner();
    ui::Bob(heart);
    ui::Label(well, {88, 34}, ui::kBody.Box(190, 60), Term("BuyLives/NextLife"));
    screen.LifeTimerLabel2 = ui::Counter(well, {96, -26}, "icon_clock", 150).Text;
}

/// On the pop-up's panel, which they widen across; `panel` is centred `lift` above the window's centre.
void BuildOffers(BuyLivesScreen& screen, Node& panel, float lift)
{
    const auto refill = ui::GreenButton(panel, "BuyLives_DiamondsButton", {0, 2 - lift},
                                        ui::Price(Utils::REFILL_LIVES_COST, Term("BuyLives/Refill")), kOfferButton);
    screen.RefillLivesButton = refill->Owner();
    const auto video =
        ui::VideoButton(panel, "BuyLives_VideoAd", {0, -106 - lift}, Term("BuyLives/FreeLife"), kOfferButton);
    screen.VideoAdButton = video->Owner();
    // The two offers keep one width and one size of words, widening across the panel before their words shrink; the
    // grey plate that stands in for the video while it cannot be watched widens with them.
    const auto twins = ui::Twins(panel, {refill, video}, kPanelWidth - 2 * kPanelMargin);
    const auto plate = ui::Plate(panel, {0, -104 - lift}, kOfferButton, ui::Tone::Grey);
    twins->AddStandIn(plate);
    screen.VideoAdTimerParent = plate->Owner();
    ui::Picture(screen.VideoAdTimerParent, {-140, 4}, "icon_video_grey");
    screen.VideoAdTimerLabel = ui::Label(screen.VideoAdTimerParent, {28, 4}, ui::kOutlined.Width(270));
}

void BuildLuxuryBoatPanel(BuyLivesScreen& screen, Node& window)
{
    Node& panel = ui::Panel(window, {0, -300}, {kPanelWidth, 180})->Owner();
    screen.MaxLivesPanel = panel;
    screen.LuxuryRescueBoatSprite = ui::Picture(panel, {-122, 57}, "lives_luxury_boat");
    screen.MaxLivesPitchLabel =
        ui::Label(panel, {84, 46}, ui::kBody.Box(230, 60), Term("BuyLives/MaxLivesOffer"))->Owner();

    const auto offer =
        ui::YellowButton(panel, "BuyLives_ShowMaxLivesOfferButton", {0, -34}, Term("BuyLives/SeeOffer"), {372, 64});
    offer->Background->SetSprite("yellow_bundle_btn");
    screen.MaxLivesOfferButton = offer->Owner();

    // A boat that is running says how long it has left as the pop-up says when the next life comes: words above a
    // countdown in a pill.
    screen.MaxLivesActivatedLabel = ui::Label(panel, {84, 22}, ui::kBody.Box(230, 36), Term("BuyLives/Activated"));
    const ui::Captioned timer = ui::Counter(panel, {92, -22}, "icon_clock", 170);
    screen.MaxLivesTimerPill = timer.Background->Owner();
    screen.MaxLivesTimeRemainingLabel = AddCountdown(timer.Text);
}

} // namespace

Ref<BuyLivesScreen> BuildBuyLivesScreen(Node& parent, const Bars& bars)
{
    auto [root, dialog, window] = ui::BarePopup(parent, "BuyLivesScreen");
    const auto screen = root.Add<BuyLivesScreen>();
    screen->popupDialog = dialog;
    TakeOverCounter(*screen, bars);

    constexpr float kPanelLift = 62;
    const auto panel = ui::Panel(window, {0, kPanelLift}, {kPanelWidth, 484});
    screen->LifeScreenTitle = ui::Title(panel);
    ui::CloseButton(panel, "BuyLives_CloseButton");
    BuildStock(*screen, window);
    BuildOffers(*screen, panel->Owner(), kPanelLift);
    BuildLuxuryBoatPanel(*screen, window);
    return screen;
}

Ref<BuyLivesAnimation> BuildBuyLivesAnimation(Node& parent, const Bars& bars)
{
    Node& page = ui::Page(parent, "Hearts");
    Node& root = ui::Group(page, "BuyLivesAnimation");
    const auto animation = root.Add<BuyLivesAnimation>();
    animation->GameParent = page;
    // It follows the counter, but lies in front of the pop-up that the hearts come out of.
    animation->MenuParent = ui::Group(bars.Lives.Button, "ArrivingHearts", {-12, -5});
    Utils::SetWorldZ(animation->MenuParent, page.WorldPosition().z);

    animation->Blocker = ui::Blocker(page);
    animation->Blocker->SetActive(false);
    animation->UIHeart = ui::Group(root, "UIHeart");
    for (int i = 0; i < BuyLivesAnimation::kMostHearts; ++i)
        animation->Hearts.push_back(ui::Picture(root, {0, 0}, "icon_heart_lg"));
    animation->SparkleEffect = Effects::Build(root, "Sparkles", {Effects::Twinkles(22, 170, {16, 32})});
    animation->Hide();
    return animation;
}

} // namespace Island
