/*
 * Builds the node trees for the building's dialog, the sliding selector and the full-screen list,
 * and stores references to their parts in the components that drive them later.
 * BuildBuildingSelectScreen is the way in: it creates the screen component, then passes it to one
 * builder after another. Many parts of the building's dialog are given only a provisional place
 * here, because ArrangeInfo and ShowCollection move them for each building shown. The selector and
 * the list get their cards from the same builder.
 */
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/PageScroll.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/choosers/DecorationScreen.h"
#include "island/choosers/HorizontalSlider.h"
#include "island/choosers/UISpotlight.h"
#include "island/choosers/UnlockBuildingScreen.h"
#include "shell/Game_UI.h"
#include "shell/bars/Bars.h"
#include "survivors/collection/VIPCardStack.h"

namespace Island {
namespace {

constexpr Vec2 kCardSize{212, 228};
constexpr Vec2 kCardButtonSize{150, 52};
// Measured from the card's centre. The 52-high button spans -108 to -56 here, which leaves 6 units
// above the card's lower edge at -114.
constexpr Vec2 kCardFoot{0, -82};
// Shared by the reward's strip and the collect button that takes its place. The height and the y
// of -280 used with it match kPromised; SetSpan adjusts only the strip, so the button keeps what
// it is given here.
constexpr Vec2 kRewardSize{340, 88};
/// As wide as the screen leaves room for, so that a long title, such as the Russian one, need not shrink.
constexpr float kRibbonWidth = 500;
/// In front of every card of the longest list.
constexpr float kListFrameDepth = -0.8f;
/// Behind the list's cards, and before the dim.
constexpr float kListPanelDepth = DialogOpener::kBackdropDepth / 2;

// The size of 68 is twice kCloseButtonRadius, which ClearOfTheFootBar uses to find the button's
// lower edge, so the two have to change together.
Node& CloseButton(NodeArg parent, std::string name, Vec2 at)
{
    return ui::RoundButton(parent, std::move(name), at, "icon_cross", ui::Tone::Red, 68)->Owner();
}

// The effect loops and starts whenever its node is enabled, so the celebration needs no call to
// play it. The building's dialog keeps a reference and also plays and stops its own explicitly.
Ref<ParticleSystem> Sparkles(NodeArg parent, Vec2 area)
{
    return ui::Group(parent, "Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.Collection = Effects::kCollection,
                                              .Sprites = {"fx_sparkle"},
                                              .Rate = 9,
                                              .Loop = true,
                                              .PlayOnEnable = true,
                                              .Lifetime = {0.9f, 1.5f},
                                              .Size = {14, 30},
                                              .Speed = {4, 14},
                                              .Area = area,
                                              .Colors = {ui::kWhite, ui::kYellow},
                                              .SizeOverLife = LifeCurves::kTwinkle});
}

Ref<UISpotlight> BuildSpotlight(Node& parent)
{
    const auto cone = ui::Picture(parent, {0, 0}, "chooser_spotlight");
    cone->SetScale({4, 8});
    // Stays off until the screen calls Show with a depth just behind the dialog that is opening.
    cone->SetActive(false);
    ui::MayCover(cone, "a cone of light behind the chooser's dialog");
    const auto spotlight = cone->Owner().Add<UISpotlight>();
    spotlight->Spotlight = cone;
    return spotlight;
}

// BuildingInfoPanel must exist already. The card and its labels hang from it and so move with it
// when SetSpan shifts it, while the strip and the collect button hang from the window and keep
// their own heights.
void BuildCollection(BuildingSelectScreen& screen, Node& window)
{
    const auto& panel = screen.BuildingInfoPanel;
    screen.VIPCard = BuildVIPCardStack(ui::Group(panel, "Card", {0, -56}), {0, 0});
    screen.CollectThemAllLabel = ui::Label(panel, {0, -100}, ui::kHeading.Size(240), Term("Label/CollectThemAll"));
    screen.FoundLabel = ui::Label(panel, {0, -130}, ui::kNote.Size(200));

    // Lies in the same place as the collect button below. ArrangeInfo shows the strip for a
    // pending or completed reward, the button for one ready to collect, and neither for a building
    // without a reward.
    const auto strip = screen.RewardBackground = ui::Inset(window, {0, -280}, kRewardSize);
    screen.CompleteLabel = ui::Label(strip, {50, 22}, ui::kTitle.Width(200), Term("Label/Complete"));
    screen.FoundLabel2 = ui::Label(strip, {50, -16}, ui::kSmallOutlined.Width(200));
    screen.RewardCollectButton =
        ui::GreenButton(window, "BuildingInfo_RewardButton", {0, -280}, {}, kRewardSize)->Owner();

    // ShowCollection moves this group between the strip and the collect button and keeps its local
    // placement, so the offsets inside it have to suit both.
    screen.RewardParent = ui::Group(strip, "Reward");
    screen.RewardLabel = ui::Label(screen.RewardParent, {-50, 4}, ui::kTitle.Width(190));
    screen.RewardSprite = ui::Picture(screen.RewardParent, {0, 0}, "");
    // Placed for the taller strip of an earned reward: 40 units in size at -30, it reaches down to
    // -50, which is inside that strip's edge at -68 but beyond the promised strip's at -44.
    screen.RewardTickSprite = ui::Picture(strip, {-124, -30}, "icon_tickgreencircle", 40);
}

void BuildInfoDialog(BuildingSelectScreen& screen)
{
    auto [root, dialog, window] = ui::BarePopup(screen, "BuildingInfo");
    screen.BuildingInfoDialog = dialog;
    dialog->PassesTapsAsItCloses = true;
    screen.SparkleEffect = Sparkles(window, {320, 200});
    // Only the width lasts, here and for the inset panel below. SetSpan keeps it and replaces y
    // and height, so 600 becomes 510 for a plain building.
    screen.InfoBackground = ui::Panel(window, {0, 0}, {430, 600});
    screen.BuildingInfoSprite = ui::Picture(window, {0, 0}, "");
    screen.BuildingNameLabel = ui::Label(window, {0, 0}, ui::kHeading.Size(290).Box(380, 44));
    screen.BuildingInfoChangeButton =
        ui::YellowButton(window, "BuildingInfo_ChangeButton", {0, 0}, Term("Label/Change"), {180, 54})->Owner();
    screen.BuildingInfoPanel = ui::Inset(window, {0, 0}, {380, 316});
    // Shown only for buildings without a reward, whose panel is 285 high and 380 wide. The 340 by
    // 250 box therefore leaves 20 units at each side and 17.5 above and below.
    screen.BuildingInfoLabel = ui::Label(screen.BuildingInfoPanel, {0, 0}, ui::kBody.Spacing(1.6f).Box(340, 250));
    BuildCollection(screen, window);
    screen.BuildingInfoCloseButton = CloseButton(window, "BuildingInfo_CloseButton", {0, 0});
    // Hangs beside the window rather than in it, and its area stays empty until FlyIn sets it,
    // before the picture and the close button move in.
    screen.FlyInRoom = ui::Group(root, "FlyIn").Add<ClipArea>(Rect{});
}

void BuildSelector(BuildingSelectScreen& screen)
{
    auto [root, dialog, window] = ui::BarePopup(screen, "BuildingSelector");
    screen.BuildingSelectorDialog = dialog;
    dialog->PassesTapsAsItCloses = true;

    Node& celebration = ui::Group(window, "NewUnlocks");
    ui::Rays(celebration, {0, 20}, 520, ui::kYellow.WithAlpha(0.5f));
    Sparkles(celebration, {420, 420});
    ui::Bob(ui::Ribbon(celebration, {0, 250}, kRibbonWidth, Term("Building/NewUnlocks")).Background);
    // The whole group is kept, not just the ribbon, so switching it on or off takes the rays and
    // sparkles along.
    screen.NewUnlocksLabel = celebration;

    Node& row = ui::Group(window, "Slider");
    row.Add<ClipArea>(Rect{});
    screen.Slider = row.Add<HorizontalSlider>();
    // The slider decides how many cards there are; the reference lets each new card fill its
    // existing slot.
    for (auto& card : screen.Slider->Cards)
        card = BuildBuildingSelectCard(screen.Slider->Owner());
    screen.BuildingSelectCloseButton = CloseButton(window, "BuildingSelect_CloseButton", {0, -250});
    // Occupies the same spot as the red close button, so only one of the two may be active at a
    // time.
    screen.BuildingUnlockCloseButton =
        ui::GreenButton(window, "BuildingUnlock_CloseButton", {0, -250}, Term("Building/Lovely"))->Owner();
}

Ref<DecorationScreen> BuildDecorationScreen(Node& parent)
{
    Node& root = ui::Page(parent, "DecorationScreen");
    const auto list = root.Add<DecorationScreen>();
    list->Background_Blocking = ui::Backdrop(root);
    Utils::SetLocalZ(list->Background_Blocking, DialogOpener::kBackdropDepth);
    // The panel lies around the window that cuts off the scrolling cards, outside it, so that its rounded corners and
    // lip are not cut off with them.
    Node& window = ui::Group(root, "Window");
    list->WindowFrame = ui::Panel(root, {0, 0}, {0, 0});
    // The panel is the window's sibling, so the window's own depth has to be added to keep it
    // behind the cards.
    Utils::SetLocalZ(list->WindowFrame, window.LocalPosition().z + kListPanelDepth);
    list->ListWindow = window.Add<ClipArea>(Rect{});
    list->decorationScroll = ui::Group(window, "Scroll").Add<PageScroll>();
    for (int i = 0; i < DecorationScreen::kCardCount; ++i)
        list->allCards.push_back(BuildBuildingSelectCard(list->decorationScroll->Owner()));

    // A sibling of the window too, so the close button and the balance are not cut off with the
    // scrolling cards.
    Node& frame = root.AddChild("Frame", {0, 0, kListFrameDepth});
    Node& closeRoom = ui::Group(frame, "CloseRoom");
    list->CloseRoom = closeRoom.Add<ClipArea>(Rect{});
    list->CloseButton = CloseButton(closeRoom, "DecorationScreen_CloseButton", {0, 0});
    list->DiamondUI = ui::Group(frame, "Balance");
    // Utils::gameUI has to be set before this screen is built, since it receives the label of the
    // list's balance here.
    Utils::gameUI->DiamondLabel_Decoration =
        BuildDiamondBalance(list->DiamondUI, "Decoration_BuyDiamondsButton", {0, 0}).Label;
    root.SetActive(false);
    return list;
}

} // namespace

Ref<BuildingSelectCard> BuildBuildingSelectCard(Node& parent)
{
    const auto card = ui::Group(parent, "BuildingCard").Add<BuildingSelectCard>();
    Node& face = ui::Group(card, "Face");
    card->ParentTransform = face;
    card->CardBackground = ui::Panel(face, {0, 0}, kCardSize);
    card->Stand = ui::Group(face, "Stand");
    card->BuildingSprite = ui::Picture(card->Stand, {0, 0}, "");
    card->RewardSprite = ui::Picture(card->Stand, {0, 0}, "");
    card->BuildingNameLabel = ui::Label(face, {0, 0}, ui::kHeading.Size(210).Box(196, 42));
    card->NewLabel =
        ui::Label(face, {-98, 94}, ui::kOutlined.Size(220).Coloured(ui::kYellow).Left().Width(110), Term("Label/New"));
    // This note, the tick and the select button share the card's foot, so they are alternatives
    // and would overlap if shown together.
    card->NotAllowedLabel = ui::Label(face, kCardFoot, ui::kNote.Box(190, 46), Term("Building/NotOnPaths"));
    card->TickSprite = ui::Picture(face, kCardFoot, "icon_tickgreencircle");

    const auto button = ui::Sliced(face, kCardFoot, kCardButtonSize, "yellow_bundle_btn");
    card->SelectButtonSprite = button;
    card->SelectButton = ui::Pressable(button, "BuildingCard_SelectButton", kCardButtonSize);
    card->CostLabel = ui::Label(button, {0, 3}, ui::kOutlined.Size(210).Width(124));
    card->DiamondSprite = ui::Picture(button, {0, 3}, "icon_diamond_sm", 28);
    // Comes last, once the card's parts are all in place.
    card->Deactivate();
    return card;
}

// All three views are built up front because opening one touches the others:
// ShowBuildingInfoDialog closes the selector and hides the list without checking that they exist.
Ref<BuildingSelectScreen> BuildBuildingSelectScreen(Node& parent)
{
    const auto screen = ui::Group(parent, "BuildingSelectScreen").Add<BuildingSelectScreen>();
    screen->Spotlight = BuildSpotlight(screen->Owner());
    BuildInfoDialog(*screen);
    BuildSelector(*screen);
    screen->DecorationScreen = BuildDecorationScreen(screen->Owner());
    screen->UnlockBuildingScreen = BuildUnlockBuildingScreen(screen->Owner());
    return screen;
}

} // namespace Island
