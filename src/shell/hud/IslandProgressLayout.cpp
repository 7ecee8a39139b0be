/*
 * Builds the widgets that show the island's progress, from a bare counter up to the pop-up with
 * one card for each count. The counters come from BuildProgressCounter, which places the parts and
 * links them to the component; the counts arrive later, through ProgressCounter::Setup.
 * IslandProgressScreen::Show uses the links made here unchecked, so they must be set before it
 * runs.
 */
#include "foundation/effects/EffectsLayout.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Kit.h"
#include "shell/hud/HudLayout.h"
#include "shell/hud/IslandProgressScreen.h"

namespace Island {
namespace {

using CounterType = ProgressCounter::CounterType;

/// Units per pixel of the bar's picture.
constexpr float kBarScale = 0.75f;
constexpr float kBarHeight = 36;
constexpr float kBarRim = 5;
/// From the bar's left end to the icon's middle.
constexpr float kIconGap = 32;

// With cards 132 high, the two at y 32 and -110 span 98 to -34 and -44 to -176, which leaves 10
// between them.
Ref<ProgressCounter> AddGoal(Node& window, float y, CounterType type, const char* term)
{
    // The bar keeps low enough in its card that the counter's icon, which stands taller than the bar, stays clear of a
    // heading of two lines.
    const auto card = ui::Card(window, {0, y}, {428, 132});
    ui::Label(card, {0, 40}, ui::kBody.Size(210).Box(400, 46).Spacing(0.9f), Term(term));
    return BuildProgressCounter(card, {0, -25}, type, IslandProgressScreen::kBarSize);
}

} // namespace

Ref<ProgressCounter> BuildProgressCounter(NodeArg parent, Vec2 at, CounterType type, float maxSize)
{
    const bool population = type == CounterType::Population;
    // ProgressCounter sizes the fill in the picture's pixels, so the layout scales the same
    // maxSize: 420 gives a fill of 315 by 36 units, in a track of 325 by 46.
    const Vec2 fill{maxSize * kBarScale, kBarHeight};

    Node& root = ui::Group(parent, population ? "PopulationCounter" : "ValuableCounter", at);
    const auto counter = root.Add<ProgressCounter>();
    counter->ProgressBarType = type;

    Node& bar = ui::Group(root, "Bar", {kIconGap, 0});
    counter->ProgressBackground = ui::Capsule(bar, {0, 0}, fill + 2 * kBarRim, "ui_bar_track");
    counter->ProgressBar = ui::Capsule(bar, {-fill.x / 2, 0}, fill, population ? "green_bar" : "yellow_bar");
    // UpdateUI changes the width alone, so with the pivot at its left end the fill grows to the
    // right from a fixed start.
    counter->ProgressBar->SetPivot({0, 0.5f});
    counter->ProgressLabel = ui::Label(bar, {0, 1}, ui::kOutlined.Size(260).Width(fill.x - 30));
    counter->IconSprite =
        ui::Picture(bar, {-fill.x / 2 - kIconGap, 3}, population ? "icon_population" : "icon_valuables");
    return counter;
}

Ref<ProgressCounter> BuildNavBarCounter(Node& upperCentre, CounterType type)
{
    // UpdateProgress passes this same size to Setup, and a different one here would leave the fill
    // longer or shorter than its track.
    const auto counter = BuildProgressCounter(upperCentre, {0, 0}, type, ProgressCounter::kNavBarSize);
    // The pop-up's counters go without this effect, and ProgressCounter tests for it before use.
    counter->LevelUpTextEffect = BuildMessageEffect(counter->Owner(), "LevelUpMessage");
    counter->SetActive(false);
    return counter;
}

Ref<OutlinedText> BuildPopulationButton(Node& parent, Vec2 at)
{
    Node& button = ui::Group(parent, "Population", at);
    ui::Pressable(button, "Menu_TotalPopulation", {116, 48});
    ui::Capsule(button, {6, 0}, {104, 40}, "ui_pill");
    ui::Picture(button, {-35, 1}, "icon_population", 54);
    return ui::Label(button, {22, 1}, ui::kOutlined.Size(220).Width(60));
}

Ref<IslandProgressScreen> BuildIslandProgressScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "IslandProgressScreen", {476, 640});
    const auto screen = root.Add<IslandProgressScreen>();
    screen->DialogPopup = dialog;
    ui::Title(window, Term("Label/IslandProgress"));
    ui::CloseButton(window, "IslandProgressBackButton");

    ui::Picture(window, {0, 193}, "objective_seascape");
    ui::Rays(window, {0, 195}, 190, ui::kWhite);
    ui::Bob(ui::Picture(window, {0, 192}, "progress_island"), 2);

    screen->PopulationCounter = AddGoal(window, 32, CounterType::Population, "Label/IslandProgress_Population");
    screen->ValuableCounter = AddGoal(window, -110, CounterType::Valuables, "Label/IslandProgress_Valuables");
    ui::GreenButton(window, "IslandProgressBackButton", {0, -244}, Term("Label/OK"));
    return screen;
}

} // namespace Island
