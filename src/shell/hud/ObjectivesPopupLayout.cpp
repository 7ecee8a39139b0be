#include "engine/render/ClipArea.h"
#include "foundation/animation/IdleMotion.h"
#include "foundation/ui/Kit.h"
#include "shell/hud/HudLayout.h"
#include "shell/hud/ObjectivesPopup.h"

namespace Island {
namespace {

constexpr const char* kFrame = "panel_bg_yellow_tile";
constexpr Vec2 kStripSize{430, 80};
constexpr Vec2 kMainAt{0, 62};
constexpr Vec2 kMainSize{476, 324};
/// Sideways the strips' clip lets everything through.
constexpr float kClipHalfWidth = 1000;
constexpr Vec2 kTabAt{0, 222};
constexpr Vec2 kTabSize{270, 58};

void AddStrips(ObjectivesPopup& popup, Node& panel)
{
    // The warning lies behind the limit, and both behind the main panel, out of which they slide. Nothing of them is
    // drawn above the main panel's bottom edge, so their words come out from behind it rather than lie under it.
    Node& strips = ui::Group(panel, "Strips");
    const float mainBottom = kMainAt.y - kMainSize.y / 2;
    strips.Add<ClipArea>(Rect{{-kClipHalfWidth, -kClipHalfWidth}, {kClipHalfWidth, mainBottom}});
    popup.LevelAlertsPanel = ui::Group(strips, "LevelAlertsPanel");
    popup.MainBackground3 = ui::Sliced(popup.LevelAlertsPanel, {0, 0}, kStripSize, kFrame);
    popup.AlertSprite = ui::Picture(popup.LevelAlertsPanel, {0, 4}, "");
    popup.AlertLabel = ui::Label(popup.LevelAlertsPanel, {0, 4}, ui::kOutlined.Size(220).Box(315, 58).Spacing(0.9f));

    popup.LevelLimitsPanel = ui::Group(strips, "LevelLimitsPanel");
    popup.MainBackground2 = ui::Sliced(popup.LevelLimitsPanel, {0, 0}, kStripSize, kFrame);
    popup.LimitSprite = ui::Picture(popup.LevelLimitsPanel, {0, 4}, "");
    popup.LimitsLabel = ui::Label(popup.LevelLimitsPanel, {0, 4}, ui::kOutlined.Size(340).Width(315));
}

void AddObjective(ObjectivesPopup& popup, Node& panel)
{
    popup.MainBackground1 = ui::Sliced(panel, kMainAt, kMainSize, kFrame);
    ui::Card(panel, {0, 62}, {444, 286});
    ui::Picture(panel, {0, 111}, "objective_seascape");
    ui::Rays(panel, {0, 106}, 190, ui::kWhite);

    Node& afloat = ui::Group(panel, "Illustration", {0, 6});
    ui::Bob(afloat, 2.5f);
    popup.ObjectiveSprite = ui::Picture(afloat, {0, 0}, "");
    popup.ObjectiveLabel =
        ui::Label(ui::Group(panel, "Words", {0, -8}), {0, 0}, ui::kHeading.Size(290).Box(410, 72).Spacing(0.95f));
}

void AddTabs(ObjectivesPopup& popup, Node& panel)
{
    ui::Label(ui::Plate(panel, kTabAt, kTabSize, ui::Tone::Blue), {0, 4}, ui::kTitle, Term("Label/Goal"));

    // It covers the other one.
    const auto hard = ui::Plate(panel, kTabAt, kTabSize, ui::Tone::Purple);
    Node& row = ui::Row(hard, {0, 4}, kTabSize.x - 30);
    ui::Picture(row, {0, 0}, "icon_skull")->Owner().Add<Animation_GentleRotate>();
    ui::Label(row, {0, 0}, ui::kTitle.Width(190), Term("Label/HardLevel"));
    popup.HardLevelTab = hard->Owner();
}

} // namespace

Ref<ObjectivesPopup> BuildObjectivesPopup(Node& parent)
{
    Node& root = ui::Page(parent, "ObjectivesPopup");
    const auto popup = root.Add<ObjectivesPopup>();
    popup->Shade = ui::Backdrop(root, ui::kNight.WithAlpha(0));
    ui::ScreenButton(root, "ObjectivesPopupBackground");

    Node& panel = ui::Group(root, "ObjectivesPanel");
    popup->ObjectivesPanel = panel;
    AddStrips(*popup, panel);
    AddObjective(*popup, panel);
    AddTabs(*popup, panel);
    root.SetActive(false);
    return popup;
}

} // namespace Island
