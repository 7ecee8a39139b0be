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

/// Keeps the top edge of its node's clip at the limit strip's bottom edge while the limit is shown, and lets all
/// through while it is not. It moves the edge at the end of each frame, once the frame's tweens have moved the strip.
class ClipUnderLimits : public Component {
public:
    explicit ClipUnderLimits(Node& limits) : _limits(limits) {}

protected:
    void OnEnable() override { StartRoutine(Follow()); }

private:
    Routine Follow()
    {
        for (;;) {
            co_await EndOfFrame();
            Owner().Get<ClipArea>()->Area.Max.y =
                _limits->ActiveSelf() ? _limits->LocalPosition().y - kStripSize.y / 2 : kClipHalfWidth;
        }
    }

    Ref<Node> _limits;
};

void AddStrips(ObjectivesPopup& popup, Node& panel)
{
    // The warning lies behind the limit, and both behind the main panel, out of which they slide. Nothing of them is
    // drawn above the main panel's bottom edge, so their words come out from behind it rather than lie under it. The
    // limit slides out first and the warning past it to below it, so nothing of the warning is drawn above the limit's
    // bottom edge either: it comes out from under the limit in the same way, and goes back under it.
    Node& strips = ui::Group(panel, "Strips");
    const float mainBottom = kMainAt.y - kMainSize.y / 2;
    strips.Add<ClipArea>(Rect{{-kClipHalfWidth, -kClipHalfWidth}, {kClipHalfWidth, mainBottom}});
    Node& underLimits = ui::Group(strips, "UnderLimits");
    underLimits.Add<ClipArea>(Rect{{-kClipHalfWidth, -kClipHalfWidth}, {kClipHalfWidth, kClipHalfWidth}});
    popup.LevelAlertsPanel = ui::Group(underLimits, "LevelAlertsPanel");
    popup.MainBackground3 = ui::Sliced(popup.LevelAlertsPanel, {0, 0}, kStripSize, kFrame);
    popup.AlertSprite = ui::Picture(popup.LevelAlertsPanel, {0, 4}, "");
    popup.AlertLabel = ui::Label(popup.LevelAlertsPanel, {0, 4}, ui::kOutlined.Size(220).Box(315, 58).Spacing(0.9f));

    popup.LevelLimitsPanel = ui::Group(strips, "LevelLimitsPanel");
    popup.MainBackground2 = ui::Sliced(popup.LevelLimitsPanel, {0, 0}, kStripSize, kFrame);
    popup.LimitSprite = ui::Picture(popup.LevelLimitsPanel, {0, 4}, "");
    popup.LimitsLabel = ui::Label(popup.LevelLimitsPanel, {0, 4}, ui::kOutlined.Size(340).Width(315));
    underLimits.Add<ClipUnderLimits>(*popup.LevelLimitsPanel);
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
