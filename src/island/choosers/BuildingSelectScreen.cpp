/*
 * Runs the choosing of an item for a cell, from opening a list to placing the item. The entry
 * points that start afresh call Begin, which sets the cell, the tutorial's item and whether
 * leaving leads back to the info card; then the slider of cards or the decoration screen opens. A
 * press on a card stores _choice, which is spent by ReplaceBuilding, after payment if the item has
 * a price. Each way out drops _choice, so nothing is placed once the chooser is left.
 */
#include "island/choosers/BuildingSelectScreen.h"

#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Screens.h"
#include "foundation/widgets/Dialogs.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island/choosers/DecorationScreen.h"
#include "island/choosers/HorizontalSlider.h"
#include "island/choosers/UISpotlight.h"
#include "island/choosers/UnlockBuildingScreen.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"

namespace Island {

using namespace HomeIslandDefinitions;
using Utils::playerSave;

namespace {

bool IsOpen(const DialogPopup& dialog)
{
    // A dialog stays active while its closing animation runs, so that has to be ruled out as well.
    return dialog.IsActive() && !dialog.IsClosing();
}

void LogPurchase(TileDetail item)
{
    // Ordinary items are not logged. An item of both kinds counts as a mayor building.
    if (!IsSpecialBuilding(item) && !IsMayorBuilding(item))
        return;
    KestruneUtils::LogEvent(IsMayorBuilding(item) ? "Diamond_Purchase_Mayor_Building" : "Diamond_Purchase_VIP_Building",
                            "Building_Type", EnumName(item), false, true);
}

} // namespace

void BuildingSelectScreen::Awake()
{
    // The cards are looked up once, so they have to be in the tree by now. They share one handler,
    // which finds its card from the button pressed.
    for (const auto& card : Owner().GetAllInChildren<BuildingSelectCard>())
        card->SelectButton->Clicked.Subscribe(this, &BuildingSelectScreen::HandleSelectButtonPressed);
}

bool BuildingSelectScreen::IsBuildingInfoActive() const
{
    return IsOpen(*BuildingInfoDialog);
}

bool BuildingSelectScreen::IsBuildingSelectorActive() const
{
    return IsOpen(*BuildingSelectorDialog);
}

bool BuildingSelectScreen::IsDecorationScreenActive() const
{
    return DecorationScreen->IsActive();
}

bool BuildingSelectScreen::IsClosing() const
{
    return BuildingInfoDialog->IsClosing() || BuildingSelectorDialog->IsClosing() || DecorationScreen->IsLeaving();
}

bool BuildingSelectScreen::ShowingBuildingUnlockScreen() const
{
    // The dialog serves both for choosing and for unlocks; OpenSelector shows this button only for
    // unlocks, which makes it the mark of that mode.
    return IsBuildingSelectorActive() && BuildingUnlockCloseButton->ActiveSelf();
}

void BuildingSelectScreen::Begin(Ref<MapTile> tile, bool returnsToInfo, TileDetail tutorialDetail)
{
    SelectedTile = tile;
    allowInfo = returnsToInfo;
    TutorialDetail = tutorialDetail;
    NextTutorialMessage = TutorialMessage::None;
    NextUnlockDetails.clear();
    // A choice left over from an earlier visit must not be placed in the new cell.
    _choice.reset();
    SetActive(true);
}

void BuildingSelectScreen::ShowDecorationsScreenDirectly(Ref<MapTile> tile)
{
    Begin(tile, false, TileDetail::None);
    DecorationScreen->Show(tile);
}

void BuildingSelectScreen::ShowDecorationsScreen()
{
    allowInfo = true;
    BuildingSelectCloseButton->SetActive(false);
    BuildingUnlockCloseButton->SetActive(false);
    NewUnlocksLabel->SetActive(false);
    CloseInfo(true);
    Spotlight->Hide(true);
    DecorationScreen->Show(SelectedTile);
}

void BuildingSelectScreen::ShowBuildingSelectorDialogDirectly(Ref<MapTile> tile, TileDetail tutorialDetail)
{
    Begin(tile, false, tutorialDetail);
    ShowBuildingSelectorDialog();
}

void BuildingSelectScreen::ShowBuildingSelectorDialog()
{
    OpenSelector(false);
    // The tutorial's item sets the starting card only on sites without stats. Elsewhere the slider
    // starts at the item in place, or at the first card if the list does not hold it.
    const bool guided = TutorialDetail != TileDetail::None && !TileTypeHasStats(SelectedTile->TileType);
    const ChooserItems items = ItemsOfKind(*SelectedTile);
    const auto first = std::ranges::find(items, guided ? TutorialDetail : SelectedTile->TileDetail());
    Slider->Setup(SelectedTile, items, first == items.end() ? 0 : first - items.begin(), TutorialDetail);
}

void BuildingSelectScreen::ShowBuildingUnlocks(ChooserItems unlocks, TileDetail tutorialDetail,
                                               ChooserItems nextUnlocks, TutorialMessage nextTutorialMessage)
{
    // Returns before Begin, so an empty list leaves the present cell and tutorial untouched.
    if (unlocks.empty())
        return;
    Begin({}, false, tutorialDetail);
    // Set after Begin, which clears both of these.
    NextTutorialMessage = nextTutorialMessage;
    NextUnlockDetails = std::move(nextUnlocks);
    // Runs before the list is moved into the slider, after which it can no longer be relied on
    // here.
    for (const TileDetail item : unlocks) {
        playerSave->UnlockIslandTileDetail(item);
        playerSave->MarkIslandTileDetailSeenUnseen(item, false);
    }
    OpenSelector(true);
    Slider->SetupForUnlocks(std::move(unlocks), 0);
}

void BuildingSelectScreen::OpenSelector(bool forUnlocks)
{
    DecorationScreen->Hide(false);
    CloseInfo(allowInfo);
    OpenSelectorDialog();
    // During a tutorial there is no close button, so the player has to choose. The unlock button
    // does not depend on the tutorial.
    BuildingSelectCloseButton->SetActive(!forUnlocks && TutorialDetail == TileDetail::None);
    BuildingUnlockCloseButton->SetActive(forUnlocks);
    NewUnlocksLabel->SetActive(forUnlocks);
    Spotlight->ShowNarrow(DepthBehind(*BuildingSelectorDialog));
    VeilLetterBox(true);
}

void BuildingSelectScreen::VeilLetterBox(bool veiled)
{
    constexpr float kSeconds = 0.2f;
    // Several ways out may call this one after the other; only a real change starts a fade.
    if (std::exchange(letterBoxVeiled, veiled) != veiled)
        Utils::Device->FadeLetterBox(veiled ? 0 : 1, kSeconds);
}

void BuildingSelectScreen::LeaveChooser(bool hideAll, bool dimFadesAway)
{
    // Forgets a purchase that still waits for an answer, so a late confirmation finds nothing to
    // buy.
    _choice.reset();
    if (allowInfo && !hideAll) {
        ReShowBuildingInfoDialog();
        // The chooser's dim hands over to the card's, which would otherwise fade in from nothing and let the lit
        // island show between the two; a dim that fades away as the card's fades in hands over by itself.
        if (const auto& dim = BuildingInfoDialog->Background_Blocking; dim && !dimFadesAway) {
            // Showing the card again may have started a fade, which would go on to overwrite the
            // alpha set next.
            LeanFade::RemoveAllFadesForGameObject(dim);
            dim->SetAlpha(BuildingInfoDialog->Background_Blocking_Alpha);
        }
    } else
        Spotlight->Hide(true);
}

void BuildingSelectScreen::HideBuildingSelectorDialog(bool hideAll)
{
    // Goes first because it settles whether the info card is back, which the test below relies on.
    LeaveChooser(hideAll);
    BuildingSelectorDialog->Close(true);
    // Back to the card, whose dim has taken over at once: the shrinking chooser's own would darken it twice. The
    // card's close button stands at once too: the chooser's, shrinking over the card, would be a second one.
    if (IsBuildingInfoActive()) {
        if (BuildingSelectorDialog->Background_Blocking)
            BuildingSelectorDialog->Background_Blocking->SetActive(false);
        BuildingSelectCloseButton->SetActive(false);
    }
    Slider->HandleClose();
    VeilLetterBox(false);
}

void BuildingSelectScreen::HideDecorationScreen(bool animate, bool hideAll)
{
    // Worked out before anything is hidden, since it asks whether the decoration screen is still
    // showing. The dim is handed over only in an animated return to the card; when everything
    // closes or nothing is animated, there is no second dim to blend with.
    const bool handsOverDim = animate && DecorationScreen->IsActive() && allowInfo && !hideAll;
    LeaveChooser(hideAll, handsOverDim);
    // One step behind the card, with room for all its layers between the card's dim and what lies behind the card.
    const float behindCard = BuildingInfoDialog->Owner().WorldPosition().z + ui::kScreenDepthStep;
    DecorationScreen->Hide(animate, handsOverDim ? std::optional(behindCard) : std::nullopt);
}

void BuildingSelectScreen::HideAll()
{
    // This way out never returns to the info card, whatever allowInfo says, and it closes
    // everything without animation.
    _choice.reset();
    CloseInfo(false);
    BuildingSelectorDialog->Close(false);
    VeilLetterBox(false);
    DecorationScreen->Hide(false);
    UnlockBuildingScreen->Hide(false);
    Spotlight->Hide(false);
}

void BuildingSelectScreen::HideDecorationScreenToShowShop()
{
    DecorationScreen->HideToShowShop();
}

void BuildingSelectScreen::ReopenSelectorScreenAfterShop()
{
    SetActive(true);
    // Skips Begin and OpenSelector, so the cell, tutorial, close buttons and cards are as they
    // were before the shop opened.
    OpenSelectorDialog();
}

void BuildingSelectScreen::OpenSelectorDialog()
{
    // The row's cards beyond the screen's sides are cut off at its edges, which shrink with the window as it pops
    // open or closed: otherwise the whole row would show across the screen as the window grows or goes.
    const Vec2 screen{Utils::Device->GameScreenWidth, Utils::Device->GameScreenHeight};
    // Measured anew at each opening, so the cut follows the screen's present size.
    if (const auto clip = Slider->Owner().Get<ClipArea>())
        clip->Area = Rect::Around(Vec2(0), screen);
    BuildingSelectorDialog->Open(true);
}

void BuildingSelectScreen::ReopenDecorationScreenAfterShop()
{
    SetActive(true);
    DecorationScreen->ReopenScreenAfterShop();
}

void BuildingSelectScreen::HandleSelectButtonPressed(Button& source)
{
    const auto card = source.Owner().GetInParents<BuildingSelectCard>();
    const bool affordable = card->Cost <= Utils::Diamonds;
    const bool wanted = TutorialDetail == TileDetail::None || TutorialDetail == card->TileDetail;
    // A card the tutorial does not want only bounces, and so does one out of reach in subscription
    // mode. Outside that mode, 300 diamonds against a price of 500 lead to the dialog instead.
    if (!wanted || (!affordable && Utils::SUBSCRIPTION_MODE))
        return AnimationUtils::DownBounceSubtle(source);
    if (!affordable)
        return Utils::gameUI->ShowNotEnoughDiamondsDialog(false);

    // Stored before any of the branches, because a purchase that goes through the message box is
    // completed later and needs the cell, item and price of this press.
    _choice = {SelectedTile, card->TileDetail, card->Cost};
    // A price of 0 places the item at once. A priced item on a site with stats is asked about
    // first; on other sites it is bought straight away.
    if (card->Cost <= 0)
        ReplaceBuilding();
    else if (TileTypeHasStats(SelectedTile->TileType))
        Utils::messageBox->ShowUnlockBuilding(card->Cost);
    else
        UnlockAndReplaceBuilding();
}

void BuildingSelectScreen::UnlockAndReplaceBuilding()
{
    // Without a choice the test stops before any diamonds are spent, and a failed payment leaves
    // the island, the counters and the log as they were.
    if (!_choice || !Utils::SpendDiamonds(_choice->Cost, Utils::DiamondSpendType::BuildingUnlock))
        return;
    LogPurchase(_choice->Item);
    ++playerSave->Stat_Cosmetic_Bought;
    Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
    ReplaceBuilding();
}

void BuildingSelectScreen::ReplaceBuilding()
{
    // Emptying _choice first makes a second call do nothing. The local copy is needed as well,
    // because leaving the chooser below resets the member.
    const std::optional<Choice> choice = std::exchange(_choice, std::nullopt);
    if (!choice)
        return;
    // Counts free swaps too, while Stat_Cosmetic_Bought goes up only after a payment.
    ++playerSave->Stat_Cosmetic_Changed;
    if (TileTypeHasStats(choice->Tile->TileType))
        ++playerSave->Stat_Cosmetic_With_Stats_Changed;
    Utils::worldScreen->ReplaceDetail(choice->Tile, choice->Item, TutorialDetail != TileDetail::None, false);

    // Passes true so that the player sees the changed island and not the info card, even if the
    // chooser was opened from there.
    if (IsBuildingSelectorActive())
        HideBuildingSelectorDialog(true);
    // The list fades away with its dim over the island that it has just changed, rather than vanish at once.
    if (IsDecorationScreenActive()) {
        LeaveChooser(true);
        DecorationScreen->FadeAway();
    }
}

} // namespace Island
