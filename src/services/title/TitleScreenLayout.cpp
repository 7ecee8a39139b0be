/*
 * Builds the title's tree of nodes and stores in the screen's public fields the parts that its
 * routines later move, fade and switch on. The screen component is added first, then the backdrop,
 * logo, buttons and loading indicator are hung below it. Positions matter to the sequence: an
 * offset that must last sits on a surrounding group, so that the part itself can travel to zero.
 * The indicator is built without any knowledge of the screen, and its parts are copied into the
 * screen's fields afterwards.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/animation/IdleMotion.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "services/title/TitleScreen.h"
#include "shell/Depth.h"

namespace Island {
namespace {

constexpr const char* kArt = "SC_Title";
/// The loading icon is in front of the logo while it jumps.
constexpr float kLoadingDepth = -0.2f;

// The callers give each gull its own period, 2.2, 2.9 and 2.5 seconds, so that the three do not
// rise and fall in step.
void AddGull(Node& parent, Vec2 at, float size, float secondsPerBob)
{
    ui::Bob(ui::Picture(parent, at, kArt, "logo_gull", size), 6, secondsPerBob);
}

Node& BuildLogoEffects(Node& logo)
{
    Node& effects = ui::Group(logo, "Logo_Effects");
    AddGull(effects, {178, 140}, 40, 2.2f);
    AddGull(effects, {214, 100}, 28, 2.9f);
    AddGull(effects, {-206, 84}, 32, 2.5f);
    ui::Group(effects, "Glints", {0, -90})
        .Add<ParticleSystem>(ParticleSettings{
            .Collection = "SC_Effects",
            .Sprites = {"fx_sparkle"},
            .Rate = 3,
            .Loop = true,
            .PlayOnEnable = true,
            .Lifetime = {0.7f, 1.1f},
            .Size = {18, 34},
            .Area = {460, 100},
            .Spin = {-40, 40},
            .SizeOverLife = LifeCurves::kTwinkle,
        });
    ui::Group(effects, "Landing", {0, 40})
        .Add<ParticleSystem>(ParticleSettings{
            .Collection = "SC_Effects",
            .Sprites = {"fx_drop"},
            .Bursts = {{0, 22}},
            .PlayOnEnable = true,
            .Lifetime = {0.5f, 0.8f},
            .Size = {10, 18},
            .Speed = {180, 380},
            .Direction = {25, 155},
            .Radius = {50, 110},
            .Gravity = 800,
            .FaceMotion = true,
            .SizeOverLife = LifeCurves::kShrink,
        });
    // Both emitters play on being enabled, so this holds them back until AssembleLogo switches the
    // group on: the glints then loop, while the drops burst once.
    effects.SetActive(false);
    return effects;
}

void BuildLogo(TitleScreen& screen)
{
    Node& logo = ui::Group(screen, "Logo_Parent");
    screen.Logo_Parent = logo;
    // The bob has a node of its own, because the slides to and from the settings tween the height
    // of Logo_Parent; on one node the two would both be setting it.
    Node& floating = ui::Group(logo, "Floating");
    ui::Bob(floating, 4, 3.6f);

    // The sequence moves each of these parts to and from a local position of zero.
    Node& island = ui::Group(floating, "Island", {0, 25});
    // The dip on landing takes the tile to a height of -8 and back to 0, so its lasting height of
    // 25 has to stay on the group.
    screen.Logo_Tile = ui::Picture(island, {0, 0}, kArt, "logo_tile");
    screen.Logo_Character = ui::Picture(island, {0, 0}, kArt, "logo_character");
    // Slightly nearer than the tile: the loading icon is moved under this node and ends at a local
    // zero, so this depth keeps it in front.
    screen.CharacterHomesPosition = island.AddChild("CharacterHomesPosition", {-6, 0, -0.05f});
    screen.Logo_Title = ui::Picture(ui::Group(floating, "Wordmark", {6, -96}), {0, 0}, kArt, "logo_title", 496);
    screen.Logo_Effects = BuildLogoEffects(floating);
    for (const Ref<Sprite>& part : {screen.Logo_Tile, screen.Logo_Character, screen.Logo_Title})
        part->SetAlpha(0);
}

void BuildButtons(TitleScreen& screen)
{
    Node& foot = AddAnchor(screen.Owner(), "Button_Parent", CameraAnchor::Point::LowerCenter);
    screen.Button_Parent = foot;

    Node& pulsing = ui::Group(foot, "Pulsing", {0, 196});
    pulsing.Add<Pulse>();
    const auto play = ui::GreenButton(pulsing, "Title_PlayButton", {0, 0}, {}, {290, 100});
    // The background is stored rather than the button, and Awake looks up the Button component on
    // that same node.
    screen.PlayButton = play->Background;
    screen.PlayButtonLabel = ui::Label(play, {0, 5}, ui::kHeadline.Width(250), Term("TitleScreen/Play"));

    const auto language = ui::BlueButton(foot, "Title_LanguageButton", {-38, 84}, {}, {214, 62});
    screen.LanguageButton = language->Background;
    screen.LanguageButtonIcon1 = ui::Picture(language, {-78, 4}, "icon_globe", 38);
    screen.LanguageButtonLabel =
        ui::Label(language, {7, 4}, ui::kOutlined.Size(220).Width(124), Term("TitleScreen/Language"));
    screen.LanguageButtonIcon2 = ui::Picture(language, {85, 4}, "icon_chevron_down_sm", 24);

    const auto settings = ui::RoundButton(foot, "Title_SettingsButton", {113, 84}, "icon_cog", ui::Tone::Blue, 64);
    screen.SettingsButton = settings->Background;
    screen.SettingsIcon = settings->Icon;
}

} // namespace

LoadingIndicator BuildLoadingIndicator(Node& parent)
{
    Node& root = parent.AddChild("LoadingParent", {0, 0, kLoadingDepth});
    const auto raft =
        ui::Group(root, "LoadingBackground", {0, -22}).Add<SlicedSprite>(kArt, "loading_raft", Vec2(152, 56));
    // Only the icon hangs here, so the raft lies still. AssembleLogo moves the icon to another
    // parent, which also takes it out of this bob.
    Node& bobbing = ui::Group(root, "Bobbing", {0, -20});
    ui::Bob(bobbing, 2, 1.2f);
    // The values follow the order of LoadingIndicator's fields: root, background, icon, label.
    return {root, raft, ui::Picture(bobbing, {0, 0}, kArt, "logo_character"),
            ui::Label(root, {0, -82}, ui::kTitle, Term("TitleScreen/Loading"))};
}

Ref<TitleScreen> BuildTitleScreen(Node& parent)
{
    // The component exists before its fields are filled, yet its Awake uses the buttons and
    // Logo_Parent, so everything below has to be in place before Awake runs.
    const auto screen = ui::Page(parent, "TitleScreen").Add<TitleScreen>();
    // At the clouds, so that the menu behind them is out of reach and the settings page is not.
    screen->Backdrop = ui::Blocker(screen->Owner().AddChild("Backdrop", {0, 0, Depth::kClouds - Depth::kTitle}));
    BuildLogo(*screen);
    BuildButtons(*screen);

    const LoadingIndicator loading = BuildLoadingIndicator(screen->Owner());
    screen->LoadingParent = loading.Root;
    screen->LoadingBackground = loading.Background;
    screen->LoadingIcon = loading.Icon;
    screen->LoadingLabel = loading.Label;
    return screen;
}

} // namespace Island
