/*
 * Builds the node trees of the mission dialog and of the mission bubble, and wires the parts into
 * the fields of MissionScreen and MissionBubble. BuildMissionScreen makes the popup, then
 * BuildRequest, BuildStatus and BuildReward fill their parts of its window. BuildMissionBubble is
 * not called here: it is registered as a template with the object manager, from which
 * MissionScreen::AddMissionBubble gets its bubbles. Parts for alternative states are built
 * together, and MissionScreen chooses among them when it shows a mission.
 */
#include "foundation/Layers.h"
#include "foundation/animation/IdleMotion.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/ProgressBar.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "survivors/missions/MissionBubble.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

constexpr const char* kPictures = "SC_Missions";
/// The icons are drawn 96 units across.
constexpr float kIconSize = 96;

// The scale is the natural one times size over kIconSize: 84 gives 0.875 of the natural scale, and
// 36 gives 0.375.
Ref<Sprite> MissionIcon(NodeArg parent, Vec2 at, float size)
{
    const auto icon = ui::Picture(parent, at, kPictures, "icon_mission_levels");
    icon->SetScale(Sprite::kNaturalScale * size / kIconSize);
    return icon;
}

Ref<ProgressBar> BuildBubbleBar(Node& parent, Vec2 at)
{
    const auto gauge = ui::Bar(parent, at, {70, 22});
    // Filled before it is measured: Max_Progress_Bar_X takes the width that the fill has at the
    // value 1, and Min_Progress_Bar_X takes its height.
    gauge->SetValue(1);
    const auto bar = gauge->Owner().Add<ProgressBar>();
    bar->ProgressBarBackground = gauge->Track;
    bar->ProgressBarForeground = gauge->Fill;
    bar->Min_Progress_Bar_X = gauge->Fill->Dimensions().y;
    bar->Max_Progress_Bar_X = gauge->Fill->Dimensions().x;
    return bar;
}

/// The giver stands on a beach and says what is wanted.
void BuildRequest(MissionScreen& screen, Node& window)
{
    const auto scene = ui::Picture(window, {0, 92}, kPictures, "mission_scene");
    screen.Giver = BuildPerson(ui::Group(scene, "Giver", {-122, -96}).AddChild("Figure"));

    const auto speech = ui::Picture(scene, {72, 2}, kPictures, "mission_speech");
    screen.DescriptionLabel = ui::Label(speech, {0, 50}, ui::kBody.Size(210).Box(204, 80));
    screen.IconSprite = MissionIcon(speech, {-62, -42}, 84);
    ui::Bob(screen.IconSprite, 2);
    screen.ProgressLabel = ui::Label(speech, {44, -42}, ui::kNumber.Size(360).Width(116));
}

// The clock with its countdown and the tick with its word share one row; ShowStatus turns one pair
// on and the other off.
void BuildStatus(MissionScreen& screen, Node& window)
{
    Node& row = ui::Row(window, {0, -66}, 400, 10);
    screen.TimerSprite = ui::Picture(row, {0, 0}, "icon_clock", 38);
    screen.TimerLabel = AddCountdown(ui::Label(row, {0, 0}, ui::kHeading));
    screen.CompleteSprite = ui::Picture(row, {0, 0}, "icon_tickgreencircle", 40);
    screen.CompleteLabel = ui::Label(row, {0, 0}, ui::kHeading, Term("Mission/Complete"));
}

// Background and button get the same place and size, so ShowStatus can move the Reward group from
// one to the other with its local placement and it stays on the same spot. The power-up at 72 and
// the diamond at 38 with its number at 58 share the same room, and ShowReward shows just one of
// the two.
void BuildReward(MissionScreen& screen, Node& window)
{
    constexpr Vec2 kAt{0, -156};
    constexpr Vec2 kSize{330, 88};
    screen.RewardBackground = ui::Inset(window, kAt, kSize)->Owner();
    screen.RewardButton = ui::GreenButton(window, "Mission_RewardButton", kAt, {}, kSize)->Button;

    Node& reward = ui::Group(screen.RewardBackground, "Reward");
    screen.RewardParent = reward;
    // It ends just short of the prize and has the rest of the row to grow into.
    screen.RewardLabel = ui::Label(reward, {0, 3}, ui::kOutlined.Size(260).Right().Width(170));
    screen.PowerupSprite = ui::Picture(reward, {72, 0}, "powerup_icon_dynamite_lg", 64);
    screen.DiamondSprite = ui::Picture(reward, {38, 3}, "icon_diamond_sm");
    screen.DiamondRewardLabel = ui::Label(reward, {58, 3}, ui::kOutlined.Size(260).Left().Width(90));
}

} // namespace

Ref<MissionBubble> BuildMissionBubble(Node& parent)
{
    Node& root = parent.AddChild("Mission_BubbleButton");
    root.SetLayer(Layers::MapTappable);
    const auto bubble = root.Add<MissionBubble>();
    bubble->ButtonCollider = root.Add<BoxCollider>(Vec2(0));

    // ParentTransform covers the body alone. ProgressEffect hangs from the root beside it, so
    // moving, scaling or hiding the body leaves the effect as it is.
    Node& body = ui::Group(root, "Body");
    bubble->ParentTransform = body;
    ui::Picture(body, {0, 0}, kPictures, "mission_bubble");
    bubble->IconSprite = MissionIcon(body, {0, 48}, 46);
    bubble->ProgressBar = BuildBubbleBar(body, {0, 14});
    bubble->ProgressLabel = ui::Label(body, {0, 15}, ui::kSmallOutlined.Width(66));
    bubble->TimerLabel = AddCountdown(ui::Label(body, {0, 0}, ui::kLight));

    Node& reward = ui::Group(body, "RewardBubble");
    bubble->RewardBubble = reward;
    ui::Picture(reward, {0, 0}, kPictures, "reward_bubble");
    const auto pulse = ui::Picture(reward, {0, 38}, "icon_gift_lg", 58)->Owner().Add<Pulse>();
    pulse->MinScale = 0.9f;
    pulse->MAXScale = 1.08f;

    Node& effect = ui::Group(root, "ProgressEffect");
    bubble->ProgressEffect = effect;
    bubble->ProgressEffectIcon = MissionIcon(effect, {-22, 34}, 36);
    bubble->ProgressEffectLabel = ui::Label(effect, {0, 34}, ui::kNumber.Coloured(ui::kYellow).Left());
    return bubble;
}

Ref<MissionScreen> BuildMissionScreen(Node& parent)
{
    Utils::objectManager->MC_MissionBubble.Template = BuildMissionBubble;

    auto [root, dialog, window] = ui::Popup(parent, "MissionScreen", {470, 490});
    const auto screen = root.Add<MissionScreen>();
    screen->dialogPopup = dialog;
    BuildRequest(*screen, window);
    ui::Title(window, Term("Mission/Title"));
    ui::CloseButton(window, "Mission_CloseButton");
    BuildStatus(*screen, window);
    BuildReward(*screen, window);
    return screen;
}

} // namespace Island
