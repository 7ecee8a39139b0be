#include "engine/render/ClipArea.h"
// A building's dialog: its figures or its VIP's collection, and the reward for completing that.

#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/choosers/BuildingStats.h"
#include "island/choosers/DecorationScreen.h"
#include "island/choosers/UISpotlight.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"
#include "survivors/collection/VIPCardStack.h"

namespace Island {

using namespace HomeIslandDefinitions;

namespace {

/// Where the dialog's parts are, and how tall its two panels.
struct Heights {
    float Sparkles, Building, Name, ChangeButton, Panel, PanelSize, Background, BackgroundSize, CloseButton;
};
constexpr Heights kPlain{294, 171, 150, 96, -95, 285, -50, 510, -342};
constexpr Heights kCollecting{330, 207, 186, 132, -60, 316, -60, 600, -392};
constexpr Heights kCollected{330, 171, 150, 96, -95, 316, -70, 540, -392};

/// Where the strip that shows the reward lies, and its tint. It is a flat inset, as the mission's reward is: only the
/// collect button in its place, once the reward can be had, looks pressable. Once the reward is earned, the inset turns
/// a soft green under its tick, still flat.
struct RewardStrip {
    float Y;
    float Height;
    Vec2 StatueFoot;
    float CardY;
    Color Tint;
};
constexpr RewardStrip kPromised{-280, 88, {90, -28}, 94, ui::kWhite};
constexpr RewardStrip kEarned{-246, 136, {-90, -36}, 99, Color::Hex(0xc4ffcc)};
constexpr Vec2 kStatueRoom{90, 96};

constexpr float kSpotlightDepth = 0.01f;
constexpr float kFlySeconds = 0.3f;
// Beyond the screen's edges.
constexpr float kBuildingStart = 10;
/// How far above the dialog's centre its building's picture reaches, and the room kept below its reward.
constexpr float kPictureReach = 400;
constexpr float kClearance = 8;
/// It never shrinks further than this to make room.
constexpr float kSmallestScale = 0.85f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kCloseButtonStart = 44;
constexpr float kCloseButtonRadius = 34;

struct Placing {
    float Lift = 0;
    float Scale = 1;
};

/// Where the dialog rests. On a short screen the menu's foot bar reaches up over the close button's place below the
/// dialog, which would stand on the play button's "Level" there: the whole dialog is lifted instead, and shrunk as far
/// as it must be to keep its picture below the top bar, so that the button keeps its place on the dialog.
Placing ClearOfTheFootBar(float closeButtonY)
{
    const float half = Utils::Device->GameScreenHeight / 2;
    const float floor = -half + DeviceDisplay::SafeAreaYDistance_Bottom + ui::Reach.MenuFoot + kClearance;
    const float foot = closeButtonY - kCloseButtonRadius;
    if (foot >= floor)
        return {};
    const float ceiling = half - DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    const float scale = std::clamp((ceiling - floor) / (kPictureReach - foot), kSmallestScale, 1.0f);
    return {floor - foot * scale, scale};
}

void SetSpan(SlicedSprite& panel, float y, float height)
{
    Utils::SetLocalY(panel, y);
    panel.SetSize({panel.Size().x, height});
}

TutorialMessage TutorialAfterReward()
{
    if (!Utils::playerSave->SeenVIPBuildingSwapPrompt)
        return TutorialMessage::HomeIslandVIPBuildingComplete;
    return SurvivorDefinitions::PlayerHasIslandVIPsStillToFind() ? TutorialMessage::None
                                                                 : TutorialMessage::HomeIslandAllVIPBuildingsComplete;
}

} // namespace

void BuildingSelectScreen::ShowBuildingInfoDialog(Ref<MapTile> tile)
{
    const TileDetail building = tile->TileDetail();
    if (tile->TileType == TileType::SpecialBuilding && building == TileDetail::None) {
        Utils::gameUI->HideNavBar();
        Utils::Device->ShowLetterBox(true);
        return Utils::worldScreen->ShowBuildingOptions();
    }
    if (Utils::Config_SkipBuildingInfoScreen && !IsSpecialBuilding(building)) {
        return Utils::Config_UseVerticalDecorationScrolling
                   ? ShowDecorationsScreenDirectly(tile)
                   : ShowBuildingSelectorDialogDirectly(tile, TileDetail::None);
    }
    if (!TileTypeHasStats(tile->TileType))
        return;

    Begin(tile, true, TileDetail::None);
    Tween::Cancel(BuildingInfoDialog);
    BuildingSelectorDialog->Close(false);
    DecorationScreen->Hide(false);
    ReShowBuildingInfoDialog();
    SetupBuildingInfo(building);
}

Routine BuildingSelectScreen::ShowBuildingInfoWithDelay(Ref<MapTile> tile, float delay)
{
    co_await Seconds(delay);
    ShowBuildingInfoDialog(tile);
}

void BuildingSelectScreen::ReShowBuildingInfoDialog()
{
    BuildingInfoDialog->Open(true);
    SparkleEffect->Play();
    Spotlight->Show(DepthBehind(*BuildingInfoDialog));
}

void BuildingSelectScreen::LiftBuildingInfoAbove(float coveredUpTo)
{
    const float rewardFoot = RewardBackground->Owner().LocalPosition().y - RewardBackground->Size().y / 2;
    const float top = Utils::Device->GameScreenHeight / 2;
    const float clearFrom = coveredUpTo + kClearance;
    // Where rising would take the picture off the screen, the dialog also shrinks, as far as the reward needs.
    const float scale = std::clamp((top - clearFrom) / (kPictureReach - rewardFoot), kSmallestScale, 1.0f);
    const float lift = std::clamp(clearFrom - rewardFoot * scale, 0.0f, std::max(0.0f, top - kPictureReach * scale));
    // Uncovered, it goes back to its resting place.
    const Placing rest = ClearOfTheFootBar(infoCloseButtonY);
    const Placing placing = lift > 0 ? Placing{lift, scale} : rest;
    Tween::MoveLocalY(BuildingInfoDialog, placing.Lift, kLiftSeconds).Ease(Ease::InOutQuad);
    Tween::Scale(BuildingInfoDialog, placing.Scale, kLiftSeconds).Ease(Ease::InOutQuad);
}

void BuildingSelectScreen::HideBuildingInfoDialog()
{
    CloseInfo(true);
    Spotlight->Hide(true);
    SelectedTile = {};
    _choice.reset();
}

void BuildingSelectScreen::CloseInfo(bool animate)
{
    EndFlyIn();
    SparkleEffect->Stop();
    BuildingInfoDialog->Close(animate && IsBuildingInfoActive());
}

float BuildingSelectScreen::DepthBehind(const DialogPopup& dialog)
{
    return dialog.Owner().LocalPosition().z + kSpotlightDepth;
}

void BuildingSelectScreen::SetupBuildingInfo(TileDetail building)
{
    BuildingInfoSprite->SetSprite(GetSpriteAtlas(building), GetTileDetail_SpriteNameWithBase(building));
    SetBuildingInfo(building);

    const Reward reward = RewardOf(building);
    ArrangeInfo(reward);
    if (reward != Reward::None)
        ShowCollection(building, reward);
}

void BuildingSelectScreen::SetBuildingInfo(TileDetail building)
{
    BuildingNameLabel->SetText(IsMayorBuilding(building) ? Localisation::Get("TileDetail/MayorsHouse")
                                                         : GetTileDetail_Name(building));
    BuildingInfoLabel->SetText(DescribeBuilding(building));
}

BuildingSelectScreen::Reward BuildingSelectScreen::RewardOf(TileDetail building) const
{
    const auto* vip = LinkedVIPType().Find(building);
    const auto* statues = LinkedVIPReward().Find(building);
    if (!vip || !statues)
        return Reward::None;
    if (!Utils::HasAllVIPVariations(*vip))
        return Reward::Pending;
    return Utils::playerSave->IsIslandTileDetailAvailable(statues->front()) ? Reward::Complete : Reward::Collect;
}

void BuildingSelectScreen::ArrangeInfo(Reward reward)
{
    const bool complete = reward == Reward::Complete;
    const bool collecting = reward == Reward::Pending || reward == Reward::Collect;
    BuildingInfoLabel->SetActive(reward == Reward::None);
    VIPCard->SetActive(reward != Reward::None);
    RewardBackground->SetActive(reward == Reward::Pending || complete);
    RewardCollectButton->SetActive(reward == Reward::Collect);
    RewardTickSprite->SetActive(complete);
    for (const auto& label : {CollectThemAllLabel, FoundLabel, RewardLabel})
        label->SetActive(collecting);
    for (const auto& label : {CompleteLabel, FoundLabel2})
        label->SetActive(complete);

    const Heights& heights = complete ? kCollected : collecting ? kCollecting : kPlain;
    Utils::SetLocalY(SparkleEffect, heights.Sparkles);
    Utils::SetLocalY(BuildingNameLabel, heights.Name);
    Utils::SetLocalY(BuildingInfoChangeButton, heights.ChangeButton);
    SetSpan(*BuildingInfoPanel, heights.Panel, heights.PanelSize);
    SetSpan(*InfoBackground, heights.Background, heights.BackgroundSize);
    infoCloseButtonY = heights.CloseButton;
    const Placing placing = ClearOfTheFootBar(infoCloseButtonY);
    Utils::SetLocalY(BuildingInfoDialog, placing.Lift);
    BuildingInfoDialog->Owner().SetLocalScale(placing.Scale);
    StartRoutine(FlyIn(heights.Building, heights.CloseButton));
}

void BuildingSelectScreen::ShowCollection(TileDetail building, Reward reward)
{
    const RewardStrip& strip = reward == Reward::Complete ? kEarned : kPromised;
    VIPCard->Setup(*LinkedVIPType().Find(building), false);
    VIPCard->Refresh();
    Utils::SetLocalY(VIPCard, strip.CardY);
    for (const auto& label : {FoundLabel, FoundLabel2})
        label->SetText(Localisation::Get("Label/FoundXOfY", VIPCard->VIPCount, VIPCard->VIPTotal));

    const TileDetail statue = LinkedVIPReward().Find(building)->front();
    RewardSprite->SetSprite(GetSpriteAtlas(statue), GetRewardDetail_SpriteName(statue));
    RewardSprite->ScaleToFit(kStatueRoom);
    Utils::SetLocalXY(RewardSprite, strip.StatueFoot.x, strip.StatueFoot.y);
    SetSpan(*RewardBackground, strip.Y, strip.Height);
    RewardBackground->SetColor(strip.Tint);

    const bool collect = reward == Reward::Collect;
    RewardLabel->SetLocalisationTerm(collect ? "Mission/Collect" : "Mission/Reward");
    RewardParent->SetParent(collect ? *RewardCollectButton : RewardBackground->Owner(), Keep::LocalPlacement);
}

/// The picture and the close button leave the window meanwhile, so that its growing does not scale them.
Routine BuildingSelectScreen::FlyIn(float buildingY, float closeButtonY)
{
    Node& room = FlyInRoom->Owner();
    const auto fly = [&room](NodeArg node, float from, float to) {
        node->SetParent(room, Keep::LocalPlacement);
        Utils::SetLocalY(node, from);
        Tween::MoveLocalY(node, to, kFlySeconds).Ease(Ease::OutQuad);
    };
    // From beyond the screen's edges, wherever the dialog rests; but seen only between the menu's bars, which stay
    // under the dim while the dialog is open, so that neither sweeps over the balances or lies on the play button.
    // The close button comes into sight the same gap above the foot bar as it rests at, rather than touching the bar
    // on its way.
    const Node& dialog = BuildingInfoDialog->Owner();
    const float edge = Utils::Device->GameScreenHeight / 2;
    const float lift = dialog.LocalPosition().y;
    const float scale = dialog.LocalScale().y;
    const float floor = -edge + DeviceDisplay::SafeAreaYDistance_Bottom + ui::Reach.MenuFoot + kClearance;
    const float ceiling = edge - DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    FlyInRoom->Area = Rect{{-Utils::Device->GameScreenWidth, (floor - lift) / scale},
                           {Utils::Device->GameScreenWidth, (ceiling - lift) / scale}};
    fly(BuildingInfoSprite, (edge + kBuildingStart - lift) / scale, buildingY);
    fly(BuildingInfoCloseButton, (-edge - kCloseButtonStart - lift) / scale, closeButtonY);
    co_await Seconds(kFlySeconds);
    EndFlyIn();
}

void BuildingSelectScreen::EndFlyIn()
{
    for (const NodeArg node : {NodeArg(BuildingInfoSprite), NodeArg(BuildingInfoCloseButton)})
        node->SetParent(*BuildingInfoDialog->Window, Keep::LocalPlacement);
}

void BuildingSelectScreen::HandleRewardButton()
{
    const auto* statues = SelectedTile ? LinkedVIPReward().Find(SelectedTile->TileDetail()) : nullptr;
    if (!statues)
        return;
    Utils::soundManager->PlaySound(SoundManager::EffectType::GetReward);
    Utils::gameUI->ShowConfettiBurst(Game_UI::ConfettiLayer::OverLetterBox);
    ShowBuildingUnlocks({statues->begin(), statues->end()}, TileDetail::None, {}, TutorialAfterReward());
    SaveUtils::Save("Decoration Reward Unlocked");
    Utils::worldScreen->CheckForCompletedVIPBuildings();
}

} // namespace Island
