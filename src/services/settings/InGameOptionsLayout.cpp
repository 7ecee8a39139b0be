/*
 * Builds the drawer as a background panel with a column of round buttons, connects them to the
 * InGameOptions component and returns it shut. The cog at the foot is not handed to the component,
 * so it stays in sight when the other buttons are hidden.
 */
#include "foundation/ui/Kit.h"
#include "services/settings/InGameOptions.h"

namespace Island {
namespace {

/// Enlarges the background, so that the buttons on it are big enough to touch.
constexpr float kBackgroundScale = 1.25f;
constexpr float kDiameter = 52;
constexpr float kFirstButtonY = 41;
constexpr float kButtonStep = 56;

Node& AddButton(Node& drawer, int place, std::string name, std::string_view icon, ui::Tone tone)
{
    // Places count upwards from 0: the quit button, at place 4, stands at 41 + 4 * 56 = 265.
    return ui::RoundButton(drawer, std::move(name), {0, kFirstButtonY + place * kButtonStep}, icon, tone, kDiameter)
        ->Owner();
}

Node& AddOffMarker(NodeArg button)
{
    return ui::Picture(button, {0, 2}, "icon_off")->Owner();
}

} // namespace

Ref<InGameOptions> BuildInGameOptions(Node& parent)
{
    Node& drawer = parent.AddChild("InGameOptions", {45, 36, -0.5f});
    const auto options = drawer.Add<InGameOptions>();
    options->Background = ui::Panel(drawer, {0, 0}, {56, InGameOptions::MIN_Y / 2});
    // With the pivot on the lower edge, added height goes upwards only, as OpenTop expects.
    options->Background->SetPivot({0.5f, 0});
    options->Background->Owner().SetLocalScale(kBackgroundScale);

    AddButton(drawer, 0, "GameNav_Options", "icon_cog", ui::Tone::Blue);
    options->MusicButton = AddButton(drawer, 1, "GameNav_MusicButton", "icon_music", ui::Tone::Green);
    options->SoundButton = AddButton(drawer, 2, "GameNav_SoundButton", "icon_sound", ui::Tone::Green);
    options->AccessibilityButton = AddButton(drawer, 3, "GameNav_AccessibilityButton", "icon_eye", ui::Tone::Green);
    options->QuitButton = AddButton(drawer, 4, "GameNav_QuitButton", "icon_exit", ui::Tone::Red);
    // Each marker is a child of its button, so it disappears with it.
    options->MusicOffButton = AddOffMarker(options->MusicButton);
    options->SoundOffButton = AddOffMarker(options->SoundButton);
    options->AccessibilityOffButton = AddOffMarker(options->AccessibilityButton);
    options->Minimise(false);
    return options;
}

} // namespace Island
