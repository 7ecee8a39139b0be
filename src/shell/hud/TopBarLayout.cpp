#include "foundation/animation/AnimationUtils.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/TopBars.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/hud/GameMode_UI.h"
#include "shell/hud/HudLayout.h"
#include "shell/hud/Person_UI.h"
#include "shell/hud/RescueSurvivorsCounter.h"

namespace Island {
namespace {

constexpr float kBarY = -58;
/// From the screen's left edge, to keep its margin on wider screens.
constexpr Vec2 kLimitAt{77, kBarY};
constexpr Vec2 kLimitSize{134, 94};
constexpr Vec2 kObjectiveAt{-12, kBarY};
/// The plate swells by a tenth as a collected item lands on it; on the narrowest screens it is no wider than lets
/// it clear the limit's plate on its left and the diamond count on its right at the peak of that swell.
constexpr Vec2 kObjectiveSize{204, 94};
/// The objective's icons are drawn to fit a square of this size.
constexpr float kObjectiveIcon = 76;
constexpr Vec2 kObjectiveIconAt{-60, 4};
/// The count swells about its middle as it changes, so it stands in the middle of the room between the icon and the
/// plate's rim, and at rest keeps to so small a part of it that at the peak of its swell it clears both.
constexpr float kPlateRim = 3;
constexpr float kCountClearance = 4;
constexpr float kCountLeft = kObjectiveIconAt.x + kObjectiveIcon / 2 + kCountClearance;
constexpr float kCountRight = kObjectiveSize.x / 2 - kPlateRim - kCountClearance;
constexpr Vec2 kCountAt{(kCountLeft + kCountRight) / 2, 4};
constexpr float kCountWidth = (kCountRight - kCountLeft) / AnimationUtils::kTextBouncePeak;

// The hub puts the two widgets at these places of their parents, which are shifted to suit.
constexpr Vec2 kLimitPlace{100, -120};
constexpr Vec2 kObjectivePlace{0, Game_UI::kGameTopY};

/// Each continue adds one to the level's own.
constexpr int kMostHearts = 8;
/// Before the widget scales it down.
constexpr float kHeartSize = 114;

/// The counts' sparkles spill this far below the plates.
constexpr float kSparkleSpill = 30;

/// Down to the faces of both plates, inside their rims.
void PublishReach()
{
    ui::Reach.LevelTop = -kBarY + std::max(kLimitSize.y, kObjectiveSize.y) / 2 - kPlateRim;
    ui::Reach.LevelTopSparkles = ui::Reach.LevelTop + kSparkleSpill;
}

Node& AddLimitPlate(Node& widget, std::string name, const char* caption)
{
    Node& part = ui::Group(widget, std::move(name));
    ui::Plate(part, {0, 0}, kLimitSize, ui::Tone::Blue);
    ui::Label(part, {0, 29}, ui::kSmallOutlined.Upper().Width(kLimitSize.x - 26), Term(caption));
    part.SetActive(false);
    return part;
}

Ref<Person_UI> BuildUIPerson(Node& parent)
{
    Node& root = parent.AddChild("Person_UI");
    const auto figure = root.Add<Person_UI>();
    figure->Person = BuildPerson(root);
    return figure;
}

} // namespace

Ref<GameMode_UI> BuildGameModeUI(Node& upperLeft)
{
    constexpr Vec2 kValueAt{0, -8};
    constexpr auto kValue = ui::kOutlined.Width(kLimitSize.x - 24);

    Node& root = ui::Group(ui::Group(upperLeft, "Limit", kLimitAt - kLimitPlace), "GameModeUI", kLimitPlace);
    const auto widget = root.Add<GameMode_UI>();
    PublishReach();

    widget->TurnParent = AddLimitPlate(root, "Turns", "Label/Turns");
    widget->TurnsRemainingLabel = ui::Label(widget->TurnParent, kValueAt, kValue.Size(460));

    widget->TimeParent = AddLimitPlate(root, "Time", "Label/Time");
    widget->TimeRemainingLabel = ui::Label(widget->TimeParent, kValueAt, kValue.Size(400));

    widget->LivesParent = AddLimitPlate(root, "Lives", "Label/Lives");
    for (int i = 0; i < kMostHearts; ++i)
        widget->Hearts.push_back(ui::Picture(widget->LivesParent, kValueAt, "icon_heart", kHeartSize));
    return widget;
}

Ref<RescueSurvivorsCounter> BuildRescueSurvivorsCounter(Node& upperCentre)
{
    Utils::objectManager->MC_PersonUI.Template = BuildUIPerson;

    Node& slot = ui::Group(upperCentre, "Objective", kObjectiveAt - kObjectivePlace);
    Node& root = ui::Group(slot, "RescueSurvivorsCounter", kObjectivePlace);
    const auto counter = root.Add<RescueSurvivorsCounter>();
    PublishReach();

    const auto plate = ui::Panel(root, {0, 0}, kObjectiveSize);
    ui::Pressable(plate, "GameNav_ObjectiveButton", kObjectiveSize)->PressedScale = 0.96f;
    counter->Background = plate->Owner();
    counter->Icon = ui::Picture(plate, kObjectiveIconAt, "");
    counter->ProgressLabel = ui::Label(plate, kCountAt, ui::kOutlined.Size(440).Width(kCountWidth));
    ui::MayCover(counter->ProgressLabel, plate, "the count swells on its own plate for a moment as it changes");
    counter->ProgressLabel->SparkleDepth = Depth::kTopBarSparkles;
    counter->ProgressLabel->SparkleScale = ui::kLevelTopBarSparkleScale;

    counter->RescuedSurvivorsParent = ui::Group(root, "RescuedSurvivors");
    counter->RescuedSurvivorsParent->SetActive(false);
    return counter;
}

} // namespace Island
