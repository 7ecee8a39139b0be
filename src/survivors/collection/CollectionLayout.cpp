/*
 * Builds the node trees of the VIP cards, the collection page, the screen for a newly collected
 * VIP and the reward bubble, and hands their parts to the components that run them. Cards are the
 * shared piece: a stack holds two, and the collected screen shows one enlarged. The two screens
 * start hidden. They also take nodes from the menu bars, which have to exist first.
 */
#include "foundation/Layers.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/PageScroll.h"
#include "shell/bars/Bars.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/collection/RewardBubble.h"
#include "survivors/collection/VIPCard.h"
#include "survivors/collection/VIPCardStack.h"
#include "survivors/collection/VIPCollectedScreen.h"

namespace Island {
namespace {

constexpr const char* kPictures = "SC_Missions";
constexpr int kMostVariations = 6;
/// Leaves room on a card for the tallest hat.
constexpr float kFigureScale = 0.72f;
/// The "new" tag on a card's corner, at its widest.
constexpr float kWidestNewTag = 100;

} // namespace

Ref<VIPCard> BuildVIPCard(Node& parent)
{
    Node& root = parent.AddChild("VIPCard");
    const auto card = root.Add<VIPCard>();
    card->Background = ui::Picture(root, {0, 0}, kPictures, "card_grey_bg_full");

    // The person and the silhouette share this group, so one scale and one offset keep them the
    // same size and in the same place.
    Node& figure = ui::Group(root, "Figure", {0, -44});
    figure.SetLocalScale(kFigureScale);
    card->VIP = BuildPerson(figure);
    card->Silhouette = ui::Picture(figure, {0, 0}, "");
    card->VIPNameLabel = ui::Label(root, {0, -73}, ui::kSmallOutlined.Spacing(0.85f).Box(128, 40));

    // A longer word widens the tag towards the card's middle rather than shrink on it.
    const auto tag = ui::Badge(root, {-40, 90}, Term("VIP/New"), ui::Tone::Red, 72, kWidestNewTag);
    tag.Background->Owner().SetLocalRotation(10);
    card->NewLabel = tag.Background->Owner();
    return card;
}

Ref<VIPCardStack> BuildVIPCardStack(Node& parent, Vec2 at)
{
    Node& root = ui::Group(parent, "VIPCardStack", at);
    ui::Pressable(root, "VIPCardStack", VIPCard::kSize)->PressedScale = 1;
    const auto stack = root.Add<VIPCardStack>();
    stack->BackCard = BuildVIPCard(root);
    stack->FrontCard = BuildVIPCard(root);
    // The dots are made up front, as many as a kind may need, and all at one spot; a kind with
    // more variations than kMostVariations would run out of them.
    for (int i = 0; i < kMostVariations; ++i)
        stack->Dots.push_back(ui::Picture(root, {0, -113}, kPictures, "card_dot"));
    return stack;
}

Ref<CollectionScreen> BuildCollectionScreen(Node& parent, const Bars& bars, const Ref<CloudBackgroundScreen>& clouds)
{
    // The pool needs its template before ObjectManager::GetRewardBubble asks it for a bubble.
    Utils::objectManager->MC_RewardBubble.Template = BuildRewardBubble;

    Node& root = ui::Page(parent, "CollectionScreen");
    const auto screen = root.Add<CollectionScreen>();
    Node& view = AddCloudPage(root, "Collection_CloseButton", clouds);
    // The group around the scrolled cards is what CollectionScreen fades and brings in, through
    // the scroll's parent, so those effects leave the scroll's own node alone.
    screen->pageScroll = ui::Group(ui::Group(view, "Margin", {0, -22}), "Cards").Add<PageScroll>();
    // The badge hangs on the menu's button, outside this page, so it can show while the page is
    // inactive.
    screen->VIPNotificationBadge = ui::Badge(bars.CollectionButton, Bars::kBadgeCorner, "!").Background->Owner();
    screen->VIPNotificationBadge->SetActive(false);
    root.SetActive(false);
    return screen;
}

Ref<VIPCollectedScreen> BuildVIPCollectedScreen(Node& parent, const Bars& bars)
{
    Node& root = ui::Page(parent, "VIPCollectedScreen");
    const auto screen = root.Add<VIPCollectedScreen>();
    screen->VIPCardDestination = bars.CollectionButton;
    screen->BlockingBackground = ui::Backdrop(root, ui::kNight.WithAlpha(0));
    Utils::SetLocalZ(screen->BlockingBackground, 0.1f);

    // Enlarged, which also keeps the waiting button below the tallest screen.
    Node& content = ui::Group(root, "Content", {0, 50});
    content.SetLocalScale(1.2f);
    Node& holder = ui::Group(content, "Card", {0, -100});
    // Together with the content's scale this makes the card 1.2 x 1.2 = 1.44 times its usual size.
    holder.SetLocalScale(1.2f);
    screen->VIPCard = BuildVIPCard(holder);
    // The rays belong to the card and go where it goes. Even if both enlargements apply to depth,
    // 0.05 becomes 0.072, still between the card and the backdrop at 0.1.
    Utils::SetLocalZ(ui::Rays(screen->VIPCard, {0, 0}, 380), 0.05f);

    // Narrow enough that a long title, swelling past its size as it pops in, stays clear of the screen's sides.
    screen->Title = ui::Label(content, {0, 0}, ui::kHeadline.Coloured(ui::kYellow).Width(380), Term("VIP/Collected"));
    const auto ok = ui::GreenButton(content, "VIPCollected_OKButton", {0, 0}, Term("Label/OK"), {200, 64});
    screen->OKButton = ok->Background;
    screen->OKButtonText = ok->Text;
    root.SetActive(false);
    return screen;
}

Ref<RewardBubble> BuildRewardBubble(Node& parent)
{
    // RewardBubble::Activate later sets x and y alone, so the depth given here stays.
    Node& root = parent.AddChild("RewardBubble", {0, 0, -0.5f});
    root.SetLayer(Layers::MapTappable);
    root.Add<BoxCollider>(Vec2(84, 92));
    const auto bubble = root.Add<RewardBubble>();
    // The bobbing is put on the picture below the root, apart from the collider and from the
    // root's position and scale, which Activate sets. The reward hangs on the picture and moves
    // along with it.
    const auto body = ui::Picture(root, {0, -34}, kPictures, "reward_bubble");
    ui::Bob(body, 3);
    bubble->RewardSprite = ui::Picture(body, {0, 14}, "");
    return bubble;
}

} // namespace Island
