#pragma once

#include "island/choosers/ChooserItems.h"
#include "shell/tutorial/TutorialMessage.h"

namespace Engine {
class Button;
class ClipArea;
class ParticleSystem;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class DecorationScreen;
class DialogPopup;
class HorizontalSlider;
class OutlinedText;
class UISpotlight;
class UnlockBuildingScreen;
class VIPCardStack;

/// Where the player looks at a building, changes what stands on a cell and is shown new items. At most one of its
/// three views is open: the building's dialog, the sliding selector or the full-screen list.
class BuildingSelectScreen : public Component {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;

    // The building's dialog (BuildingSelectScreenInfo.cpp)

    /// An empty site leads to its building options instead, and most buildings straight to a chooser.
    void ShowBuildingInfoDialog(Ref<MapTile> tile);
    Routine ShowBuildingInfoWithDelay(Ref<MapTile> tile, float delay);
    void ReShowBuildingInfoDialog();
    void HideBuildingInfoDialog();
    void ShowBuildingInfoCloseButton(bool show) { BuildingInfoCloseButton->SetActive(show); }
    void HandleRewardButton();
    /// Moves the dialog up, as far as its picture allows, until its reward stands clear of what covers the screen up
    /// to `coveredUpTo` units above its centre, and shrinks it a little where that is not far enough; a lower value
    /// lets it back down.
    void LiftBuildingInfoAbove(float coveredUpTo);

    // The choosers. Those opened "directly" do not lead back to the building's dialog.

    void ShowDecorationsScreen();
    void ShowDecorationsScreenDirectly(Ref<MapTile> tile);
    void HideDecorationScreen(bool animate, bool hideAll);
    void ShowBuildingSelectorDialog();
    void ShowBuildingSelectorDialogDirectly(Ref<MapTile> tile, TileDetail tutorialDetail);
    void HideBuildingSelectorDialog(bool hideAll);
    /// Makes `unlocks` the player's and presents them. The rest is for Game_UI::CloseBuildingUnlockScreen.
    void ShowBuildingUnlocks(ChooserItems unlocks, TileDetail tutorialDetail, ChooserItems nextUnlocks,
                             TutorialMessage nextTutorialMessage);
    void HideAll();

    void HideDecorationScreenToShowShop();
    void ReopenSelectorScreenAfterShop();
    void ReopenDecorationScreenAfterShop();

    // Each of these two acts once on the card that was pressed last.
    void UnlockAndReplaceBuilding();
    void ReplaceBuilding();

    bool IsActive() const { return IsBuildingInfoActive() || IsBuildingSelectorActive() || IsDecorationScreenActive(); }
    // A dialog that is closing counts as closed.
    bool IsBuildingInfoActive() const;
    bool IsBuildingSelectorActive() const;
    bool IsDecorationScreenActive() const;
    /// A card or chooser that is shrinking or fading away, and so no longer counts as open.
    bool IsClosing() const;
    bool ShowingBuildingUnlockScreen() const;

    /// The one item that the tutorial lets the player pick, or that the unlocks lead on to.
    TileDetail TutorialDetail = TileDetail::None;
    ChooserItems NextUnlockDetails;
    TutorialMessage NextTutorialMessage = TutorialMessage::None;

    Ref<Island::DecorationScreen> DecorationScreen;
    Ref<UISpotlight> Spotlight;
    /// Kept ready beside the choosers; nothing opens it at present.
    Ref<Island::UnlockBuildingScreen> UnlockBuildingScreen;

    Ref<DialogPopup> BuildingSelectorDialog;
    Ref<HorizontalSlider> Slider;
    Ref<Node> BuildingSelectCloseButton;
    Ref<Node> BuildingUnlockCloseButton;
    Ref<Node> NewUnlocksLabel;

    Ref<DialogPopup> BuildingInfoDialog;
    Ref<ParticleSystem> SparkleEffect;
    Ref<SlicedSprite> InfoBackground;
    Ref<SlicedSprite> BuildingInfoPanel;
    Ref<OutlinedText> BuildingNameLabel;
    Ref<OutlinedText> BuildingInfoLabel;
    Ref<Sprite> BuildingInfoSprite;
    Ref<Node> BuildingInfoChangeButton;
    Ref<Node> BuildingInfoCloseButton;
    /// Holds the picture and the close button while they fly in, cut off at the menu's bars, so that they come out
    /// from behind them rather than over them.
    Ref<ClipArea> FlyInRoom;

    Ref<VIPCardStack> VIPCard;
    Ref<OutlinedText> CollectThemAllLabel;
    Ref<OutlinedText> FoundLabel;
    Ref<OutlinedText> FoundLabel2;
    Ref<OutlinedText> RewardLabel;
    Ref<OutlinedText> CompleteLabel;
    Ref<SlicedSprite> RewardBackground;
    Ref<Sprite> RewardSprite;
    Ref<Sprite> RewardTickSprite;
    Ref<Node> RewardCollectButton;
    /// Holds the reward's picture and label, on the background or on the button.
    Ref<Node> RewardParent;

protected:
    void Awake() override;

private:
    /// What a press on a card asked for. It is copied, because cards are refilled as they scroll.
    struct Choice {
        Ref<MapTile> Tile;
        TileDetail Item;
        int Cost;
    };
    enum class Reward { None, Pending, Collect, Complete };

    void Begin(Ref<MapTile> tile, bool returnsToInfo, TileDetail tutorialDetail);
    void OpenSelector(bool forUnlocks);
    void OpenSelectorDialog();
    void LeaveChooser(bool hideAll, bool dimFadesAway = false);
    void HandleSelectButtonPressed(Button& source);

    void SetupBuildingInfo(TileDetail building);
    /// The name and the figures.
    void SetBuildingInfo(TileDetail building);
    Reward RewardOf(TileDetail building) const;
    void ShowCollection(TileDetail building, Reward reward);
    void ArrangeInfo(Reward reward);
    Routine FlyIn(float buildingY, float closeButtonY);
    void EndFlyIn();
    void CloseInfo(bool animate);
    static float DepthBehind(const DialogPopup& dialog);
    /// The selector, and the presentation of unlocks in it, dim the whole screen, bars and all.
    void VeilLetterBox(bool veiled);

    /// Empty while unlocks are presented.
    Ref<MapTile> SelectedTile;
    std::optional<Choice> _choice;
    /// Closing a chooser leads back to the building's dialog.
    bool allowInfo = true;
    /// Where the info dialog's close button comes to rest on it, for the kind of building shown.
    float infoCloseButtonY = -392;
    bool letterBoxVeiled = false;
};

Ref<BuildingSelectScreen> BuildBuildingSelectScreen(Node& parent);

} // namespace Island
