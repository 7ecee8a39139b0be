#include "island/choosers/DecorationScreen.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/PartsFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/PageScroll.h"
#include "island/MapTile.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "shell/Game_UI.h"

#include <fmt/format.h>

#include <cmath>

namespace Island {
namespace {

constexpr float GAP_X = 116;
constexpr float GAP_Y = 240;
/// Half a card's height: the rows stand 12 apart.
constexpr float kCardHalfHeight = 114;
/// Between the window's edge and the nearest card, at the top and bottom of the list.
constexpr float kWindowPad = 10;
/// The window's frame stands this far round the part of the list that shows.
constexpr float kFrameMargin = 12;
constexpr float kCardHalfWidth = 106;
constexpr float kWindowHalfWidth = GAP_X + kCardHalfWidth + kWindowPad;
constexpr float kCardDepthStep = 0.001f;

constexpr float kBackdropAlpha = 0.79f;
constexpr float kBackdropSeconds = 0.2f;
constexpr float kSlideInSeconds = 0.4f;
constexpr float kSlideOutSeconds = 0.3f;
// From the screen's edges.
constexpr float kOffScreen = 50;
constexpr float kBalanceInset = 50;
constexpr float kCloseInset = 75;
/// The halves of the diamond bar's and the close button's heights, and the room kept between them and the window.
constexpr float kBalanceHalfHeight = 32;
constexpr float kCloseHalfHeight = 34;
constexpr float kFrameGap = 10;
/// A list longer than its window shows its last row in part: cut low, through its name or button, the row looks
/// broken; so the rows are spread a little, where they would be, to show that row down to this share of its card, its
/// picture whole above its name, as a glimpse of more below. Shortening the window instead left room below it, empty.
constexpr float kGlimpse = 0.58f;
/// A long name lifts the picture above it, and the name's own top comes higher.
constexpr float kGlimpseOfLifted = 0.44f;
/// Less of the cut row than this share of its card shows no more than its rim.
constexpr float kSliver = 0.2f;

float HalfHeight()
{
    return Utils::Device->GameScreenHeight / 2;
}

/// The shop's title bar slides away over the balance's place in this time, when the shop closes over the list.
constexpr float kShopTitleBarSeconds = 0.5f;

void SlideIn(Node& node, float from, float to, float delay = 0)
{
    Tween::Cancel(node);
    node.SetActive(true);
    Utils::SetLocalY(node, from);
    Tween::MoveLocalY(node, to, kSlideInSeconds).Ease(Ease::OutBack).Overshoot(1).Delay(delay);
}

} // namespace

void DecorationScreen::Awake()
{
    decorationScroll->PageMoved.Subscribe(this, &DecorationScreen::ShowVisibleCards);
}

/// The close button slides in to rest where the menu's foot bar stands, as that bar slides away, slowly at first: it
/// comes out from behind the bar rather than stand over it, as its room's lower edge keeps to the bar's top.
void DecorationScreen::KeepCloseButtonAboveFootBar()
{
    const float width = Utils::Device->GameScreenWidth;
    CloseRoom->Area = Rect{{-width, -HalfHeight() - kOffScreen}, {width, HalfHeight() + kOffScreen}};
    // The bars' root stands at the screen's middle, and the foot bar's own foot a half screen below it.
    CloseRoom->FollowWithLowerEdge(Utils::gameUI->LowerUI, ui::Reach.MenuFoot - HalfHeight());
}

void DecorationScreen::Show(Ref<MapTile> tile)
{
    StopAllRoutines();
    LeanFade::RemoveAllFadesForGameObject(Background_Blocking);
    fade.End();
    Utils::soundManager->PlaySound(SoundManager::EffectType::Open);
    Utils::gameUI->HideNavBar();
    SelectedTile = tile;
    SetActive(true);
    options.clear();
    decorationScroll->Reset();
    FitWindow();
    SetupOptions();
    ShowVisibleCards();
    // The list's balance stands where the island's own balance is, so it waits for the island's bars to go.
    ShowFrame(Game_UI::kBarSlideSeconds);
}

/// The list shows between the diamond bar and the close button, whatever the screen's shape.
void DecorationScreen::FitWindow()
{
    windowTop = HalfHeight() - DeviceDisplay::SafeAreaYDistance_Top - kBalanceInset - kBalanceHalfHeight - kFrameGap;
    // The frame stands round the window, so the close button's room is kept from the frame's foot.
    windowBottom = DeviceDisplay::SafeAreaYDistance_Bottom - HalfHeight() + kCloseInset + kCloseHalfHeight + kFrameGap +
                   kFrameMargin;
    ListWindow->Area = Rect{{-kWindowHalfWidth, windowBottom}, {kWindowHalfWidth, windowTop}};
}

float DecorationScreen::RowGapToGlimpseTheLastRow(const ChooserItems& items, std::size_t openingRow) const
{
    const float below = windowTop - kWindowPad - windowBottom;
    const float rows = std::floor(below / GAP_Y);
    const float shown = below - rows * GAP_Y;
    const float card = 2 * kCardHalfHeight;
    // The row that the window cuts as the list opens.
    const std::size_t cut = std::min(openingRow + static_cast<std::size_t>(rows), (items.size() - 1) / 2);
    const bool lifted = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(2 * cut),
                                    items.begin() + static_cast<std::ptrdiff_t>(std::min(2 * cut + 2, items.size())),
                                    [this](auto item) { return allCards.front()->NameTakesTwoLines(item); });
    const float glimpse = lifted ? kGlimpseOfLifted : kGlimpse;
    if (rows < 1 || shown >= card)
        return GAP_Y;
    // Too little of the row for a glimpse, only its rim, reads as a fault: the rows spread a little more, to put it
    // out of sight below the window.
    if (shown < kSliver * card)
        return below / rows;
    if (shown <= glimpse * card)
        return GAP_Y;
    return (below - glimpse * card) / rows;
}

void DecorationScreen::ShowFrame(float balanceDelay)
{
    ListWindow->Owner().SetActive(true);
    WindowFrame->SetActive(true);
    decorationScroll->SetActive(true);
    KeepCloseButtonAboveFootBar();
    Utils::SetLocalZ(DiamondUI, 0);
    // It stands where the menu's foot bar is, and waits for it as the balance does: rising from behind the bar as that
    // slid away under the dim, it showed bright under the dimmed bar.
    SlideIn(*CloseButton, -HalfHeight() - kOffScreen,
            DeviceDisplay::SafeAreaYDistance_Bottom - HalfHeight() + kCloseInset, balanceDelay);
    SlideIn(*DiamondUI, HalfHeight() + kOffScreen, HalfHeight() - kBalanceInset - DeviceDisplay::SafeAreaYDistance_Top,
            balanceDelay);
    if (restZ)
        Utils::SetLocalZ(Owner(), *std::exchange(restZ, std::nullopt));
    Background_Blocking->SetActive(true);
    Background_Blocking->Owner().Get<BoxCollider>()->SetEnabled(true);
    if (lock)
        lock->SetEnabled(false);
    LeanFade::Fade(Background_Blocking, 0, kBackdropAlpha, kBackdropSeconds);
    // The window fades in with its dim, rather than stand there at once.
    fade.Start(Owner(), {*WindowFrame, *ListWindow}, 0, 1, kBackdropSeconds);
}

void DecorationScreen::Hide(bool animate, std::optional<float> lingersBehind)
{
    if (animate && leaving.IsRunning())
        return;
    Leave(animate, lingersBehind, animate);
}

void DecorationScreen::FadeAway()
{
    if (!leaving.IsRunning())
        Leave(true, std::nullopt, false);
}

void DecorationScreen::Leave(bool animate, std::optional<float> lingersBehind, bool bringsMenu)
{
    SelectedTile = {};
    options.clear();
    const bool fades = animate && Owner().ActiveInHierarchy();
    if (!fades) {
        StopAllRoutines();
        fade.End();
        SetActive(false);
    }
    if (bringsMenu)
        Utils::gameUI->ChangeNavBar(Game_UI::NavBarType::Menu);
    SeenTileDetails.MarkSeen();
    if (fades)
        leaving = StartRoutine(GoAway(lingersBehind));
}

/// It is closed from the start: the island behind it takes a tap at once, and nothing of it takes a press as it fades
/// away with its dim, from as far as it had come in. A dim that lingers waits for the card's own to come in over it,
/// so that the island stays dimmed between the two; the list steps behind the card meanwhile, to fade away under the
/// card's dim rather than over its words and buttons.
Routine DecorationScreen::GoAway(std::optional<float> lingersBehind)
{
    if (!lock)
        lock = Owner().Add<ButtonLock>();
    lock->SetEnabled(true);
    Background_Blocking->Owner().Get<BoxCollider>()->SetEnabled(false);
    LeanFade::RemoveAllFadesForGameObject(Background_Blocking);
    const float dimmedAs = Background_Blocking->Alpha();
    const float lingers = lingersBehind ? kBackdropSeconds : 0;
    if (lingersBehind) {
        restZ = Owner().LocalPosition().z;
        Utils::SetWorldZ(Owner(), *lingersBehind);
        // The card's close button stands at once, clear of the card's dim: the list's, fading below it, would be a
        // second one.
        CloseButton->SetActive(false);
    }
    StartRoutine(LeanFade::FadeWithDelay(Background_Blocking, dimmedAs, 0, kBackdropSeconds, lingers));
    fade.Start(Owner(), {*WindowFrame, *ListWindow, *CloseRoom->Owner().Parent(), DiamondUI}, fade.ShownAs(), 0,
               kBackdropSeconds);
    co_await Seconds(kBackdropSeconds + lingers);
    SetActive(false);
    fade.End();
}

void DecorationScreen::HideToShowShop()
{
    StopAllRoutines();
    StartRoutine(StepAside());
    // The shop's title bar slides in over the balance's place as the balance slides away: it leaves behind the bar,
    // rather than stand in front of it.
    const Node& bar = *Utils::gameUI->CloudBackgroundScreen->TitleBar;
    Utils::SetWorldZ(DiamondUI, bar.WorldPosition().z + CloudBackgroundScreen::kTitleBarForward / 2);
    Tween::MoveLocalY(DiamondUI, HalfHeight() + kOffScreen, kSlideOutSeconds).Ease(Ease::InBack).Overshoot(1);
}

/// The shop lies behind every dialog: the list and its dim fade away as the shop comes in, rather than vanish at once,
/// and take no press meanwhile.
Routine DecorationScreen::StepAside()
{
    const Ref<Node> window = ListWindow->Owner();
    const Ref<Node> frame = WindowFrame->Owner();
    const Ref<Node> close = CloseButton;
    if (!lock)
        lock = Owner().Add<ButtonLock>();
    lock->SetEnabled(true);
    Background_Blocking->Owner().Get<BoxCollider>()->SetEnabled(false);
    LeanFade::RemoveAllFadesForGameObject(Background_Blocking);
    LeanFade::Fade(Background_Blocking, Background_Blocking->Alpha(), 0, kBackdropSeconds);
    fade.Start(Owner(), {*window, *frame, *close}, fade.ShownAs(), 0, kBackdropSeconds);
    co_await Seconds(kBackdropSeconds);
    for (const Ref<Node>& part : {window, frame, close})
        part->SetActive(false);
    Background_Blocking->SetActive(false);
    fade.End();
}

void DecorationScreen::ReopenScreenAfterShop()
{
    StopAllRoutines();
    fade.End();
    ShowFrame(kShopTitleBarSeconds);
}

/// The rows keep their size and columns and are cut off at the window's edges. A list that fits is centred in the
/// window; a longer one starts at its top, and scrolls a row at a time.
void DecorationScreen::SetupOptions()
{
    SeenTileDetails.Forget();
    for (const auto& card : allCards)
        card->DeactivateAndClear();

    const ChooserItems items = ItemsThatFit(*SelectedTile);
    const float rows = static_cast<float>((items.size() + 1) / 2);
    const auto heightWith = [rows](float gap) {
        return std::max(rows * gap - (gap - 2 * kCardHalfHeight), 0.0f) + 2 * kWindowPad;
    };
    const auto selected = std::ranges::find(items, SelectedTile->TileDetail());
    const auto openingRow = static_cast<std::size_t>(selected == items.end() ? 0 : (selected - items.begin()) / 2);
    const float gap =
        heightWith(GAP_Y) > windowTop - windowBottom ? RowGapToGlimpseTheLastRow(items, openingRow) : GAP_Y;
    decorationScroll->AutoScrollToPositionStopDistance = gap;

    float openAt = 0;
    for (const auto item : items) {
        const std::size_t row = options.size() / 2;
        const float depth = gap * static_cast<float>(row);
        const bool selected = item == SelectedTile->TileDetail();
        options.push_back({item, -depth, options.size() % 2 == 0 ? -GAP_X : GAP_X, selected});
        if (selected)
            openAt = depth;
    }
    const float listHeight = heightWith(gap);
    const float overflow = std::max(listHeight - (windowTop - windowBottom), 0.0f);
    const float listTop = overflow > 0 ? windowTop : (windowTop + windowBottom + listHeight) / 2;
    firstRowY = listTop - kWindowPad - kCardHalfHeight;
    // A short list's frame holds just its rows.
    const float shown = std::min(listHeight, windowTop - windowBottom);
    // A single card stands alone in the middle, and so does its frame.
    const float halfWidth = options.size() == 1 ? kCardHalfWidth + kWindowPad : kWindowHalfWidth;
    WindowFrame->SetSize(Vec2(halfWidth + kFrameMargin, shown / 2 + kFrameMargin) * 2.0f);
    Utils::SetLocalY(WindowFrame, listTop - shown / 2);
    decorationScroll->MaxYPosition = overflow;
    // The current detail's row opens at the top, or as near it as the list's end allows.
    Utils::SetLocalY(decorationScroll, std::min(openAt, overflow));
}

bool DecorationScreen::InWindow(float height) const
{
    return height - kCardHalfHeight < windowTop && height + kCardHalfHeight > windowBottom;
}

void DecorationScreen::ShowVisibleCards()
{
    const float scrolled = decorationScroll->Owner().LocalPosition().y;
    for (const auto& card : allCards) {
        if (card->ActiveSelf() && !InWindow(card->Owner().LocalPosition().y + scrolled))
            card->Deactivate();
    }
    for (int i = 0; i < std::ssize(options); ++i) {
        const float height = firstRowY + options[i].DefaultY + scrolled;
        if (const auto card = InWindow(height) ? CardFor(i) : Ref<BuildingSelectCard>())
            Place(*card, i, height);
    }
}

/// The card that the option had last, or else a spare one filled for it.
Ref<BuildingSelectCard> DecorationScreen::CardFor(int index)
{
    const DecorationScreenOption& option = options[index];
    Ref<BuildingSelectCard> spare;
    for (const auto& card : allCards) {
        if (card->TileDetail == option.TileDetail)
            return card;
        if (!card->ActiveSelf())
            spare = card;
    }
    if (spare) {
        spare->Activate(*SelectedTile, option.TileDetail, index,
                        HomeIslandDefinitions::GetTileDetailCost(option.TileDetail), option.Selected, false);
        // Scripts press a card by its item; the tester's tools also want its place in the list.
        spare->Owner().SetName(Utils::TestMode ? fmt::format("BuildingCard_{}_{}", index, EnumName(option.TileDetail))
                                               : fmt::format("BuildingCard_{}", EnumName(option.TileDetail)));
    }
    return spare;
}

void DecorationScreen::Place(BuildingSelectCard& card, int index, float height)
{
    const DecorationScreenOption& option = options[index];
    const bool aloneInRow = index % 2 == 0 && index + 1 == std::ssize(options);

    card.SetActive(true);
    card.Owner().SetLocalPosition(
        {aloneInRow ? 0 : option.DefaultX, firstRowY + option.DefaultY, -kCardDepthStep * index});
    // A new detail counts as seen once its whole card has shown.
    if (height + kCardHalfHeight <= windowTop && height - kCardHalfHeight >= windowBottom)
        SeenTileDetails.Notice(option.TileDetail);
}

} // namespace Island
